#pragma once

#include <string>

namespace platform {

// A shared library loaded at run time rather than at exec, kept for the whole process (it is never unloaded:
// a library that started threads or registered handlers cannot be, safely), and its functions bound by name.
class SharedLibrary {
public:
    explicit SharedLibrary(const char* soname);
    bool loaded() const { return handle_ != nullptr; }
    // Sets fn to the library's function of that name; false, with why() saying which, when there is none.
    template <typename Fn>
    bool bind(Fn& fn, const char* name)
    {
        fn = reinterpret_cast<Fn>(symbol(name));
        return fn != nullptr;
    }
    // Why the library did not load, or the last function it lacks.
    const std::string& why() const { return why_; }

private:
    void* symbol(const char* name);

    void* handle_ = nullptr;
    std::string soname_;
    std::string why_;
};

}  // namespace platform

// A table of a library's functions is written as one list, LIST(X) expanding X(member, function) for each, so
// that every function is named once: its member's type and the name it is bound by both come from it.
//   struct Table { LIST(PLATFORM_LIBRARY_MEMBER) };
//   const bool complete = LIST(PLATFORM_LIBRARY_BIND) true;  // with a SharedLibrary lib and a Table table
#define PLATFORM_LIBRARY_MEMBER(member, function) decltype(&function) member = nullptr;
#define PLATFORM_LIBRARY_BIND(member, function) lib.bind(table.member, #function)&&
