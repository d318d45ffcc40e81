#pragma once
// The dialogs that the layout sanity test checks. Each dialog joins with one line in a
// file of its own in this folder:
//   QUARVEL_LAYOUT_CASE(PreferencesLayout, "PreferencesFrm", [] { return new PreferencesFrm(...); });
#include <functional>
#include <string>
#include <vector>

class wxDialog;

namespace quarvel::test {

struct LayoutCase {
    std::string name;
    std::function<wxDialog*()> make;
};

std::vector<LayoutCase>& layoutCases();

struct RegisterLayoutCase {
    RegisterLayoutCase(std::string name, std::function<wxDialog*()> make) {
        layoutCases().push_back({std::move(name), std::move(make)});
    }
};

} // namespace quarvel::test

#define QUARVEL_LAYOUT_CASE(id, name, ...) \
    static const ::quarvel::test::RegisterLayoutCase id##_layout_case{name, __VA_ARGS__}
