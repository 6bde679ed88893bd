#pragma once
// The running program and the objects it owns — the registries that the subsystems fill at
// start-up (hooks, screens), caches and the per-program settings of the services. The screens'
// program state (Durum, common/durum/Durum.h) is one of these objects, kept by the state library
// above this one: logic finds here no period, user or right. Nothing else in the program keeps mutable state at namespace scope: a service keeps
// its state in an object of its own type held here (Program::nesne<T>()), so a fresh Program is a
// freshly started program. The test fixtures start every test from one.

#include <memory>
#include <typeindex>
#include <unordered_map>

class Program {
 public:
  Program();
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // The program's one object of type T (default-constructed on first use). UI thread only.
  template <class T>
  T& nesne() {
    auto it = nesneler_.find(std::type_index(typeid(T)));
    if (it == nesneler_.end()) {
      std::shared_ptr<void> yeni = std::make_shared<T>();
      it = nesneler_.emplace(std::type_index(typeid(T)), std::move(yeni)).first;
    }
    return *static_cast<T*>(it->second.get());
  }

  // The program in force.
  static Program& simdiki();
  // Replaces the program in force by a fresh one: every object above is dropped (the databases
  // are closed first). For tests; the real program has one for its whole run.
  static void yenidenBaslat();

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> nesneler_;
};

inline Program& program() { return Program::simdiki(); }
