// The installed program finds its companion files: `cmake --install` into a scratch prefix
// (done by the install_into_prefix test before this one), then the data folder worked out
// for <prefix>/bin/quarvel must hold the splash image and the three manuals.
#include <cstdlib>

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "app/AppPaths.h"

namespace {

wxString installPrefix() {
    const char* prefix = std::getenv("QUARVEL_INSTALL_PREFIX");
    return prefix ? wxString::FromUTF8(prefix) : wxString();
}

TEST(Install, InstalledProgramFindsItsCompanionFiles) {
    const wxString prefix = installPrefix();
    ASSERT_FALSE(prefix.empty());
    const wxString program = wxFileName(prefix + "/bin", "quarvel").GetFullPath();
    ASSERT_TRUE(wxFileExists(program));

    const wxString dataDir = quarvel::dataDirForExecutable(program);
    EXPECT_EQ(wxFileName::DirName(dataDir).GetFullPath(), wxFileName::DirName(prefix + "/share/quarvel").GetFullPath());
    for (const char* name : {"splash.png", "UserManual_EN.pdf", "UserManual_FR.pdf", "UserManual_DE.pdf"})
        EXPECT_TRUE(wxFileExists(wxFileName(dataDir, name).GetFullPath())) << name;
    for (const char* file : {"/share/applications/quarvel.desktop", "/share/icons/hicolor/32x32/apps/quarvel.png",
                             "/share/icons/hicolor/128x128/apps/quarvel.png"})
        EXPECT_TRUE(wxFileExists(prefix + file)) << file;
}

TEST(Install, BuildTreeProgramUsesItsOwnFolder) {
    // In a build the companion files lie beside the program.
    const wxString buildDir = wxFileName::CreateTempFileName("quarvel-build");
    ASSERT_TRUE(wxRemoveFile(buildDir));
    ASSERT_TRUE(wxMkdir(buildDir));
    const wxString splash = wxFileName(buildDir, "splash.png").GetFullPath();
    { wxFFile(splash, "w").Write("png"); }
    EXPECT_EQ(quarvel::dataDirForExecutable(wxFileName(buildDir, "quarvel").GetFullPath()), buildDir);
    wxRemoveFile(splash);
    wxRmdir(buildDir);
}

} // namespace
