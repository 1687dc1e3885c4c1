#pragma once
#include <cstring>
#include <type_traits>
#include <vector>

// Moves the fields an edit or a drag can change between an object and a
// byte record: saving appends them, loading reads them back in the same
// order. Plain copies, so a position comes back to the last bit.
class StateArchive {
public:
    explicit StateArchive(std::vector<unsigned char>& out) : out(&out) {}
    explicit StateArchive(const unsigned char* in) : in(in) {}

    template <class T>
    void operator()(T& field) {
        static_assert(std::is_trivially_copyable_v<T>);
        if (out) {
            const auto* p = reinterpret_cast<const unsigned char*>(&field);
            out->insert(out->end(), p, p + sizeof field);
        } else {
            std::memcpy(&field, in, sizeof field);
            in += sizeof field;
        }
    }
    bool saving() const { return out != nullptr; }
    const unsigned char* position() const { return in; }

private:
    std::vector<unsigned char>* out = nullptr;
    const unsigned char* in = nullptr;
};
