#include "common/Program.h"

#include "platform/db/Database.h"

namespace {
std::unique_ptr<Program>& simdikiProgram() {
  static std::unique_ptr<Program> p = std::make_unique<Program>();
  return p;
}
}  // namespace

Program::Program() = default;
Program::~Program() = default;

Program& Program::simdiki() { return *simdikiProgram(); }

void Program::yenidenBaslat() {
  mvx::db::Database::closeAll();
  auto& p = simdikiProgram();
  p.reset();  // the old program's objects go before the new one's are made
  p = std::make_unique<Program>();
}
