#pragma once
// The kinds of work that may write numbered rows.
//
// The database layer refuses a write to a person-keyed table of a payroll database (every table keyed
// by the person's number: Per_Sira_No, the relatives' Per_Sira, the 4/C overtime's Per_No, and the
// results' correction marks) or to the institution list of the shared database (Okullar) made
// outside work of a kind that may write it (platform/db/WriteGuard.h): a checked person unit
// (Numaralama::KisiBirimi, Cakisma::KisiKaydet) or a unit whose kind says what it is
// (Numaralama::YazmaBirimi). Every write says which work it is.

namespace Numaralama {

enum class Birim : int {
  Kisi = 0,      // KisiBirimi (single and list form): the persons as loaded were checked inside it
  SatirDenetimli,  // a grid over many persons: inside the unit, each row's person is checked as listed
                   // (Cakisma::SatirOnun / AyniKisi) before it is written; the others are passed over
  IcOkunan,      // a write over persons the unit reads itself, inside it (a recount over the month as
                 // stored): no number loaded before the unit began
  YeniKisi,      // a new person: the writer makes his number (personnel entry, person imports)
  Devir,         // month-end and year-end copies: a month's rows made from another month's
  HesapSonucu,   // a run's results, written inside its unit whose list ListeDenetle checked
  Sema,          // schema steps, the template builder, the data check's repairs of a database
  GeriYukleme,   // a restore: a database put back whole (with the generation raised)
  NumaraTasima,  // renumbering, person cancellation, transfer: move numbers, raise the generation
  Aktarim,       // imports that make or replace a month's rows from a file or another database
  Tanim,         // a definition renamed in every row that names it (a union, an office, a deduction
                 // type): rows chosen by that value, never by a number
  Kurum,         // the institution list: its writers (selection screen, cancellation, restore)
  TestFiksturu,  // a test's raw rows (tests/support only)
};

}  // namespace Numaralama
