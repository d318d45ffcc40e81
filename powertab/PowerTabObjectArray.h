#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include <wx/defs.h>

#include "powertab/PowerTabObject.h"

class PowerTabInputStream;
class PowerTabOutputStream;

// The archive side of the owning arrays, shared by every element type.
namespace powertab_array_io {
// WriteCount of the element count; false on a bad state.
bool SerializeCount(PowerTabOutputStream& stream, size_t count);
// WriteObject of one element; false on a bad state afterwards.
bool SerializeElement(PowerTabOutputStream& stream, PowerTabObject* element);
// ReadCount; false on a bad state. `reserveHint` is the part of the count that the
// remaining bytes can back (each tagged object takes at least two bytes).
bool ReadElementCount(PowerTabInputStream& stream, wxUint32& count, size_t& reserveHint);
// One tagged object that the array may own: a new object that `accepts` takes. A null
// tag or a back-reference fails with 4100 ("Bad index"), an object of another class with
// 4101 ("Bad class"); the refused object is deleted. Null whenever the stream has failed.
PowerTabObject* ReadOwnedElement(PowerTabInputStream& stream, wxUint16 version,
                                 bool (*accepts)(const PowerTabObject*));
} // namespace powertab_array_io

// An array of pointers that owns its elements of class T (T derives from PowerTabObject).
// Copies are deep (CloneObject); the destructor deletes the elements. Element arrays of the
// model are named after their class, e.g. `class PositionArray : public PowerTabObjectArray<Position> {};`.
// The array never holds a null pointer: Add refuses one and a file cannot bring one in.
template <class T>
class PowerTabObjectArray {
public:
    using value_type = T*;
    using const_iterator = typename std::vector<T*>::const_iterator;

    PowerTabObjectArray() = default;
    PowerTabObjectArray(const PowerTabObjectArray& other) { Copy(other); }
    PowerTabObjectArray(PowerTabObjectArray&& other) noexcept : elements_(std::move(other.elements_)) {
        other.elements_.clear();
    }
    PowerTabObjectArray& operator=(const PowerTabObjectArray& other) {
        Copy(other);
        return *this;
    }
    PowerTabObjectArray& operator=(PowerTabObjectArray&& other) noexcept {
        if (this != &other) {
            DeleteContents();
            elements_.swap(other.elements_);
        }
        return *this;
    }
    ~PowerTabObjectArray() { DeleteContents(); }

    // Appends the element and takes ownership. A null element, or a count other than 1
    // (one pointer cannot be owned twice), is refused and not taken.
    bool Add(T* element, size_t count = 1) {
        if (element == nullptr || count != 1) return false;
        elements_.push_back(element);
        return true;
    }
    // Inserts the element before `index` (at the end for an index past it); takes ownership.
    bool Insert(T* element, size_t index) {
        if (element == nullptr) return false;
        if (index > elements_.size()) index = elements_.size();
        elements_.insert(elements_.begin() + static_cast<std::ptrdiff_t>(index), element);
        return true;
    }
    // Removes `count` entries from `index` on WITHOUT deleting them (the caller keeps them).
    void RemoveAt(size_t index, size_t count = 1) {
        if (index >= elements_.size()) return;
        if (count > elements_.size() - index) count = elements_.size() - index;
        elements_.erase(elements_.begin() + static_cast<std::ptrdiff_t>(index),
                        elements_.begin() + static_cast<std::ptrdiff_t>(index + count));
    }
    // Removes the element at `index` and hands it to the caller; null for a bad index.
    T* Detach(size_t index) {
        if (index >= elements_.size()) return nullptr;
        T* element = elements_[index];
        elements_.erase(elements_.begin() + static_cast<std::ptrdiff_t>(index));
        return element;
    }
    // Deletes every element, then empties the array.
    void DeleteContents() {
        for (T* element : elements_) delete element;
        elements_.clear();
    }
    // Deep copy: this array's elements are deleted, then each element of `other` is cloned.
    void Copy(const PowerTabObjectArray& other) {
        if (&other == this) return;
        DeleteContents();
        elements_.reserve(other.elements_.size());
        for (const T* element : other.elements_) {
            if (element != nullptr) elements_.push_back(static_cast<T*>(element->CloneObject()));
        }
    }
    // Same count and equal elements at every index.
    bool Equals(const PowerTabObjectArray& other) const {
        if (elements_.size() != other.elements_.size()) return false;
        for (size_t i = 0; i < elements_.size(); ++i) {
            const T* mine = elements_[i];
            const T* theirs = other.elements_[i];
            if (mine == nullptr || theirs == nullptr) {
                if (mine != theirs) return false;
            } else if (*mine != *theirs) {
                return false;
            }
        }
        return true;
    }
    bool operator==(const PowerTabObjectArray& other) const { return Equals(other); }
    bool operator!=(const PowerTabObjectArray& other) const { return !Equals(other); }

    size_t GetCount() const { return elements_.size(); }
    size_t size() const { return elements_.size(); }
    bool IsEmpty() const { return elements_.empty(); }
    bool empty() const { return elements_.empty(); }
    void Alloc(size_t count) { elements_.reserve(count); }
    // The element at `index` (index below the count).
    T* operator[](size_t index) const { return elements_[index]; }
    T* Item(size_t index) const { return elements_[index]; }
    T* Last() const { return elements_.back(); }
    const_iterator begin() const { return elements_.begin(); }
    const_iterator end() const { return elements_.end(); }

    // The count, then each element as a tagged object.
    bool Serialize(PowerTabOutputStream& stream) const {
        if (!powertab_array_io::SerializeCount(stream, elements_.size())) return false;
        for (T* element : elements_) {
            if (!powertab_array_io::SerializeElement(stream, element)) return false;
        }
        return true;
    }
    // Reads a count and that many tagged objects of class T and appends them. Fails (and
    // keeps the elements read before) on a bad stream, a null tag, a back-reference or an
    // object of another class.
    bool Deserialize(PowerTabInputStream& stream, wxUint16 version) {
        wxUint32 count = 0;
        size_t reserveHint = 0;
        if (!powertab_array_io::ReadElementCount(stream, count, reserveHint)) return false;
        elements_.reserve(elements_.size() + reserveHint);
        for (wxUint32 i = 0; i < count; ++i) {
            PowerTabObject* object = powertab_array_io::ReadOwnedElement(stream, version, &IsElement);
            if (object == nullptr) return false;
            elements_.push_back(static_cast<T*>(object));
        }
        return true;
    }

private:
    static bool IsElement(const PowerTabObject* object) { return dynamic_cast<const T*>(object) != nullptr; }

    std::vector<T*> elements_;
};
