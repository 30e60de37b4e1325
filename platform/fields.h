// Each component lists its fields once; that one list serves cloning (remapping
// references into the copy), scene dumps and the automation driver's queries.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/geometry.h"
#include "platform/ref.h"

namespace mm {

// A view of a std::vector<Ref<T>> that works for any T.
struct RefList {
    void* list = nullptr;
    std::size_t (*size)(void*) = nullptr;
    RefBase& (*at)(void*, std::size_t) = nullptr;

    template <class T>
    static RefList of(std::vector<Ref<T>>& v) {
        return {&v, [](void* p) { return static_cast<std::vector<Ref<T>>*>(p)->size(); },
                [](void* p, std::size_t i) -> RefBase& { return (*static_cast<std::vector<Ref<T>>*>(p))[i]; }};
    }
};

using FieldValue = std::variant<int*, std::int64_t*, float*, bool*, std::string*, Vec2*, Color*, std::vector<float>*,
                                std::vector<int>*, std::vector<std::string>*, std::vector<Vec2>*, RefBase*, RefList>;

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void visit(const char* name, FieldValue value) = 0;

    template <class T>
    void operator()(const char* name, T& value) {
        visit(name, FieldValue{&value});
    }
    template <class T>
    void operator()(const char* name, Ref<T>& ref) {
        visit(name, FieldValue{static_cast<RefBase*>(&ref)});
    }
    template <class T>
    void operator()(const char* name, std::vector<Ref<T>>& list) {
        visit(name, FieldValue{RefList::of(list)});
    }
};

}  // namespace mm
