#pragma once
// Fixture rows of the voucher tests: persons of the month, result rows of the pay sources,
// difference periods, promotion and extra-lesson rows, written into a payroll database made from
// the real template (June 2026 of institution 1), and definitions made line by line.
//
// The promotion results' columns the voucher reads, the union columns and the branch's treasury
// code are added here as their subsystems will store them.

#include <QString>
#include <QVariantMap>
#include <initializer_list>

#include "platform/money/Para.h"
#include "support/SablonluProgram.h"
#include "support/TestDegerleri.h"
#include "vouchers/NakitFisiHesabi.h"

namespace fistest {

// An amount from its C text ("1234.56"), as every test program writes one.
using mvx::test::tl;

void satirEkle(const mvx::db::Database& db, const QString& tablo, const QVariantMap& degerler);
// The columns the voucher reads that the tables of other subsystems do not have yet.
void eksikSutunlariEkle(const mvx::db::Database& bordroDb);
void sabitSutunlariEkle(const mvx::db::Database& sabitDb);

class FisTesti : public mvx::test::SablonluProgram {
 protected:
  static constexpr int kAy = 6;

  void SetUp() override;

  // A person of month `ay` (default the working month); `ek` overrides or adds columns.
  void kisiEkle(int no, const QString& ad, const QString& soyad, const QVariantMap& ek = {}, int ay = kAy) const;
  // A result row of `tablo` (Personel_Aylik_Hesap by default) with the given amounts.
  void sonucEkle(int no, int ay, const QVariantMap& tutarlar,
                 const QString& tablo = QStringLiteral("Personel_Aylik_Hesap")) const;
  void terfiEkle(int no, const QVariantMap& tutarlar, int ay = kAy, int yil = kYil) const;
  void ekDersEkle(int no, int ay, const QVariantMap& tutarlar) const;
  void fazlaMesaiEkle(int no, int ay, const QVariantMap& tutarlar) const;
  // A difference period `farkNo` (month index 12 + farkNo) of month `sbAy`.
  void farkEkle(int sbAy, int farkNo, const QString& aciklama) const;
  void sendikaTanimla(const QString& ad, const QString& no) const;
  void besSirketi(int kod, const QString& ad, const QString& hesapKodu, std::initializer_list<int> ekonomik) const;
  // Sets columns of the month's constants row.
  void sabitAyarla(const QVariantMap& alanlar, int ay = kAy) const;

  // A definition whose lines 1, 2, ... carry the items given, with the item's caption as text.
  static NakitFisi::Tanim tanim(std::initializer_list<int> kalemler);
  // The input of a calculation over the definition, the persons and the monthly run.
  NakitFisi::Girdi girdi(const NakitFisi::Tanim& t, std::initializer_list<int> kisiler) const;

  // The line (1-based) carrying `kalem` first.
  static int satir(const NakitFisi::Tanim& t, int kalem);
  static Para borc(const NakitFisi::Sonuc& s, const NakitFisi::Tanim& t, int kalem);
  static Para alacak(const NakitFisi::Sonuc& s, const NakitFisi::Tanim& t, int kalem);
};

}  // namespace fistest
