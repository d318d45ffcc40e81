/*
 * Tests PowerTabObjectArray and the base object machinery using the test classes: class ids and
 * the registry, deep copy and ownership, nested round trips, and damaged input. Input comes from
 * both a sized memory Reader and UnsizedInputStream, which cannot report its length, so each read
 * is tried both ways. WrittenTree writes trees from MakeTree. The truncation and corruption tests
 * replay those bytes cut short or with one byte changed, and require a failure with a message and
 * no partly built elements.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "tests/powertab/PowerTabTestSupport.h"

using namespace ptbtest;

namespace {

class PowerTabObjectArrayTest : public ::testing::Test {
protected:
    // Registers the test classes before each test so CreateObject can build them from their ids.
    void SetUp() override { RegisterTestClasses(); }
};

// A stream of unknown length, like a pipe: the reader cannot ask how much is left.
class UnsizedInputStream : public wxInputStream {
public:
    // Holds its own copy of the bytes, so it does not depend on the caller's buffer.
    explicit UnsizedInputStream(const Bytes& bytes) : bytes_(bytes) {}

protected:
    size_t OnSysRead(void* buffer, size_t size) override {
        // Serves from position_ up to the end; a read past the end returns what was left and sets
        // EOF. Unlike a memory stream, it reports no length.
        const size_t taken = std::min(size, bytes_.size() - position_);
        if (taken > 0) std::memcpy(buffer, bytes_.data() + position_, taken);
        position_ += taken;
        if (taken < size) m_lasterror = wxSTREAM_EOF;
        return taken;
    }

private:
    Bytes bytes_;
    size_t position_ = 0;
};

// The root has two items and two children; each child has one item and one empty grandchild, and
// the root label holds a non-ASCII letter.
TestNest MakeTree() {
    TestNest root;
    root.label = wxString::FromUTF8("Stra\xC3\x9F" "e");
    root.items.Add(new TestItem(1, 10));
    root.items.Add(new TestItem(2, 20));
    for (int i = 0; i < 2; ++i) {
        auto* child = new TestNest();
        child->label = wxString::Format("child %d", i);
        child->items.Add(new TestItem(static_cast<wxUint16>(100 + i), 7));
        child->children.Add(new TestNest());
        root.children.Add(child);
    }
    return root;
}

Bytes WrittenTree(TestNest& root) {
    return Written([&](PowerTabOutputStream& s) {
        PowerTabObjectArray<TestNest> top;
        // The array gets a clone and owns it, so the caller's root is left as it was.
        top.Add(static_cast<TestNest*>(root.CloneObject()));
        EXPECT_TRUE(top.Serialize(s));
    });
}

} // namespace

TEST_F(PowerTabObjectArrayTest, ClassIdJoinsNameAndSchema) {
    TestItem item;
    EXPECT_EQ(item.GetMFCClassId(), "CTestItem-1");
    item.name = "CPosition";
    EXPECT_EQ(item.GetMFCClassId(), "CPosition-1");
    EXPECT_EQ(TestUnnamed().GetMFCClassId(), "-0");
    // The base writes and reads nothing.
    TestUnnamed unnamed;
    // A byte is there to read, but the base refuses it and leaves the position at 0.
    Reader reader({0x01});
    EXPECT_FALSE(unnamed.Deserialize(reader.stream, 4));
    EXPECT_EQ(reader.Position(), 0);
}

TEST_F(PowerTabObjectArrayTest, RegistryMatchesExactIdsOnly) {
    // Ids the registry must not match: other letter case, another schema, no schema, empty and
    // nameless ids, and names never registered.
    for (const char* id : {"CKeySignature-1", "CTimeSignature22-1", "CRehearsalSign2-1", "CChordName-1", "CFontItem-1",
                           "CRehearsalSign-1", "cposition-1", "CPOSITION-1", "", "-0", "CTestItem-2", "CTestItem"}) {
        EXPECT_EQ(PowerTabObject::CreateObject(id), nullptr) << id;
    }
    PowerTabObject* item = PowerTabObject::CreateObject("CTestItem-1");
    ASSERT_NE(item, nullptr);
    EXPECT_NE(dynamic_cast<TestItem*>(item), nullptr);
    delete item;
    // Registering an id already taken, or an empty one, returns false.
    EXPECT_FALSE(PowerTabObject::RegisterClass("CTestItem-1", [] { return static_cast<PowerTabObject*>(new TestOther()); }));
    EXPECT_FALSE(PowerTabObject::RegisterClass("", [] { return static_cast<PowerTabObject*>(new TestOther()); }));
}

TEST_F(PowerTabObjectArrayTest, CopyIsDeepAndEqualsComparesElements) {
    auto* source = new PowerTabObjectArray<TestItem>();
    source->Add(new TestItem(1, 2));
    source->Add(new TestItem(3, 4));
    PowerTabObjectArray<TestItem> copy;
    copy.Add(new TestItem(9, 9));
    // The element already in copy is replaced, as the count of 2 shows.
    copy.Copy(*source);
    ASSERT_EQ(copy.GetCount(), 2u);
    EXPECT_TRUE(copy.Equals(*source));
    EXPECT_NE(copy[0], (*source)[0]);
    EXPECT_NE(copy[1], (*source)[1]);
    delete source; // the copy keeps its own elements
    EXPECT_EQ(*copy[0], TestItem(1, 2));
    EXPECT_EQ(*copy[1], TestItem(3, 4));

    PowerTabObjectArray<TestItem> other(copy);
    EXPECT_TRUE(other == copy);
    other[1]->b = 5;
    EXPECT_FALSE(other.Equals(copy));
    other.Add(new TestItem());
    EXPECT_FALSE(other.Equals(copy));
    // Copying an array onto itself keeps its two elements.
    copy.Copy(copy);
    EXPECT_EQ(copy.GetCount(), 2u);

    // Ownership: null is refused, detached elements belong to the caller.
    EXPECT_FALSE(copy.Add(nullptr));
    TestItem* spare = new TestItem(5, 5);
    EXPECT_FALSE(copy.Add(spare, 2));
    // The refused Add did not take the spare, so it can still be inserted at the front.
    EXPECT_TRUE(copy.Insert(spare, 0));
    EXPECT_EQ(copy[0], spare);
    // Detach removes the element and hands it back; the caller must delete it.
    TestItem* detached = copy.Detach(0);
    EXPECT_EQ(detached, spare);
    delete detached;
    TestItem* removed = copy[0];
    copy.RemoveAt(0); // without deleting it
    EXPECT_EQ(copy.GetCount(), 1u);
    delete removed;
    copy.RemoveAt(3, 2); // past the end: nothing
    EXPECT_EQ(copy.GetCount(), 1u);
    // DeleteContents frees the remaining element.
    copy.DeleteContents();
    EXPECT_TRUE(copy.IsEmpty());
}

TEST_F(PowerTabObjectArrayTest, NestedObjectsRoundTrip) {
    TestNest root = MakeTree();
    const Bytes bytes = WrittenTree(root);
    // Read once from the sized stream and once from the unsized one; both must give the same tree
    // and leave the stream in a good state.
    for (bool sized : {true, false}) {
        Reader memory(bytes);
        UnsizedInputStream pipe(bytes);
        PowerTabInputStream pipeReader(pipe);
        PowerTabInputStream& stream = sized ? memory.stream : pipeReader;
        PowerTabObjectArray<TestNest> top;
        ASSERT_TRUE(top.Deserialize(stream, 4)) << stream.GetLastErrorMessage();
        ASSERT_EQ(top.GetCount(), 1u);
        EXPECT_EQ(*top[0], root);
        EXPECT_TRUE(stream.CheckState());
    }
    // Written again, the copy gives the same bytes.
    Reader reader(bytes);
    PowerTabObjectArray<TestNest> top;
    ASSERT_TRUE(top.Deserialize(reader.stream, 4));
    EXPECT_EQ(WrittenTree(*top[0]), bytes);
}

TEST_F(PowerTabObjectArrayTest, TypedArraysRefuseNullsBackReferencesAndForeignClasses) {
    // A new-class record for TestItem with its six field bytes, and one for TestOther with a
    // single field byte.
    const Bytes item = Concat({{0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00}, Ascii("CTestItem"), {1, 0, 2, 0, 0, 0}});
    const Bytes other = Concat({{0xFF, 0xFF, 0x01, 0x00, 0x0A, 0x00}, Ascii("CTestOther"), {0x05}});
    const struct {
        const char* what;
        Bytes bytes;
        wxUint32 code;
        // How many elements stay in the array after the failed read; each one must be whole and
        // non-null.
        size_t kept;
    } cases[] = {
        {"null entry", Concat({{0x02, 0x00}, item, {0x00, 0x00}}), POWERTABSTREAM_BAD_INDEX, 1},
        {"back-reference", Concat({{0x02, 0x00}, item, {0x02, 0x00}}), POWERTABSTREAM_BAD_INDEX, 1},
        {"foreign class", Concat({{0x02, 0x00}, item, other}), POWERTABSTREAM_BAD_CLASS, 1},
        {"foreign class first", Concat({{0x01, 0x00}, other}), POWERTABSTREAM_BAD_CLASS, 0},
    };
    for (const auto& c : cases) {
        Reader reader(c.bytes);
        PowerTabObjectArray<TestItem> items;
        EXPECT_FALSE(items.Deserialize(reader.stream, 4)) << c.what;
        EXPECT_EQ(reader.stream.GetLastErrorCode(), c.code) << c.what;
        EXPECT_EQ(items.GetCount(), c.kept) << c.what;
        for (TestItem* element : items) EXPECT_NE(element, nullptr);
    }
    // A back-reference into another array of the same file is refused as well: the first
    // array owns that object.
    const Bytes twoArrays = Concat({{0x01, 0x00}, item, {0x01, 0x00}, {0x02, 0x00}});
    Reader reader(twoArrays);
    PowerTabObjectArray<TestItem> first, second;
    EXPECT_TRUE(first.Deserialize(reader.stream, 4));
    EXPECT_FALSE(second.Deserialize(reader.stream, 4));
    EXPECT_EQ(second.GetCount(), 0u);
    EXPECT_EQ(reader.stream.GetLastErrorMessage(), "Bad index");
}

TEST_F(PowerTabObjectArrayTest, EveryTruncationFailsCleanly) {
    TestNest root = MakeTree();
    const Bytes bytes = WrittenTree(root);
    // Each prefix is read both sized and unsized; every one must fail with end of file and leave
    // the array empty.
    for (size_t length = 0; length < bytes.size(); ++length) {
        for (bool sized : {true, false}) {
            const Bytes prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
            Reader memory(prefix);
            UnsizedInputStream pipe(prefix);
            PowerTabInputStream pipeReader(pipe);
            PowerTabInputStream& stream = sized ? memory.stream : pipeReader;
            PowerTabObjectArray<TestNest> top;
            EXPECT_FALSE(top.Deserialize(stream, 4)) << length;
            EXPECT_FALSE(stream.CheckState()) << length;
            EXPECT_EQ(stream.GetLastErrorMessage(), "End of file reached") << length;
            EXPECT_TRUE(top.IsEmpty()) << length; // a partly read tree is never handed out
        }
    }
}

TEST_F(PowerTabObjectArrayTest, CorruptedBytesNeverCrash) {
    // Every single byte of a valid stream replaced by a few telling values: the read either
    // succeeds or fails with a message, and a failed read keeps only whole elements.
    TestNest root = MakeTree();
    const Bytes bytes = WrittenTree(root);
    for (size_t at = 0; at < bytes.size(); ++at) {
        // A failed read must still carry a message, and any element kept must equal the original
        // tree.
        for (std::uint8_t value : {0x00, 0x01, 0x02, 0x7F, 0x80, 0xFE, 0xFF}) {
            Bytes corrupted = bytes;
            corrupted[at] = value;
            Reader reader(corrupted);
            PowerTabObjectArray<TestNest> top;
            if (!top.Deserialize(reader.stream, 4)) {
                EXPECT_FALSE(reader.stream.GetLastErrorMessage().empty()) << at << " " << int(value);
                for (TestNest* kept : top) EXPECT_EQ(*kept, root) << at << " " << int(value);
            }
        }
    }
}

TEST_F(PowerTabObjectArrayTest, NestingDeeperThanTheModelIsRefused) {
    // Each level: class tag, empty label, no items, one child.
    auto nested = [](int depth) {
        // Count 1, the new TestNest class record, an empty label and no items.
        Bytes bytes = Concat({{0x01, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00}, Ascii("CTestNest"), {0x00, 0x00, 0x00}});
        for (int level = 1; level < depth; ++level) {
            // Each further level adds a children count of 1, a reference to class index 1, an
            // empty label and no items.
            for (std::uint8_t b : {0x01, 0x00, 0x01, 0x80, 0x00, 0x00, 0x00}) bytes.push_back(b);
        }
        // The deepest object has no children.
        bytes.push_back(0x00);
        bytes.push_back(0x00);
        return bytes;
    };
    {
        Reader reader(nested(20));
        PowerTabObjectArray<TestNest> top;
        EXPECT_TRUE(top.Deserialize(reader.stream, 4)) << reader.stream.GetLastErrorMessage();
    }
    {
        // A hundred thousand levels are refused with "Bad class", and nothing is kept.
        Reader reader(nested(100000));
        PowerTabObjectArray<TestNest> top;
        EXPECT_FALSE(top.Deserialize(reader.stream, 4));
        EXPECT_EQ(reader.stream.GetLastErrorMessage(), "Bad class");
        EXPECT_TRUE(top.IsEmpty());
    }
}

TEST_F(PowerTabObjectArrayTest, ToolkitStreamOverloadsUseAFreshArchiveStream) {
    TestItem item(0x0A0B, 0x01020304);
    quarvel::ByteVectorOutputStream out;
    // On a plain toolkit stream, Serialize writes only the fields: 0B 0A, then 04 03 02 01.
    EXPECT_TRUE(item.Serialize(out));
    // The class information follows as schema 1, name length 9 and the name, with no FF FF tag in
    // front.
    EXPECT_TRUE(item.WriteMFCClassInformation(out));
    EXPECT_EQ(out.bytes(), Concat({{0x0B, 0x0A, 0x04, 0x03, 0x02, 0x01, 0x01, 0x00, 0x09, 0x00}, Ascii("CTestItem")}));

    wxMemoryInputStream in(out.bytes().data(), out.bytes().size());
    TestItem back;
    EXPECT_TRUE(back.Deserialize(in, 4));
    EXPECT_EQ(back, item);
    wxString id;
    // The id is rebuilt from name and schema as CTestItem-1.
    EXPECT_TRUE(PowerTabObject::ReadMFCClassInformation(in, 4, id));
    EXPECT_EQ(id, "CTestItem-1");
}
