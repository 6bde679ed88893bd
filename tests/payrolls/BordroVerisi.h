#pragma once
// Fixture rows of the payroll tests: persons of the month, result rows of the normal month, the
// partial month and the difference periods, promotion rows, extra lessons and difference
// definitions, written into a payroll database made from the real template (March 2026 of
// institution 1).
//
// The template's Personel_Terfii holds only its first columns; the columns the promotion results
// bring are added here as the promotion runs will store them.

#include <QString>
#include <QVariantMap>

#include "common/ListeIlerleme.h"
#include "payrolls/BordroSatirlari.h"
#include "platform/money/Para.h"
#include "support/SablonluProgram.h"

namespace bordrotest {

inline Para tl(const char* c) { return *Para::fromCText(QString::fromLatin1(c)); }
// An amount as the value a result column holds.
inline QVariant para(const char* c) { return QVariant::fromValue(tl(c)); }

// Inserts a row: the named columns, the values bound.
void satirEkle(const mvx::db::Database& db, const QString& tablo, const QVariantMap& degerler);

class BordroTesti : public mvx::test::SablonluProgram {
 protected:
  static constexpr int kAy = 3;

  void SetUp() override;

  // A person of month `ay` (default the working month) with the fixture's identity; `ek`
  // overrides or adds columns.
  void kisiEkle(int no, const QString& ad, const QString& soyad, const QVariantMap& ek = {}, int ay = kAy);
  // A result row of Personel_Aylik_Hesap (or `tablo`) with the given amounts; gross and
  // deductions totals as given (`Per_GELIRLERTOPLAMI`, `Per_KESINTILERTOPLAMI`).
  void sonucEkle(int no, int ay, const QVariantMap& tutarlar, const QString& tablo = QStringLiteral("Personel_Aylik_Hesap"));
  // A simple result row: gross, deductions, net = gross - deductions, stamp duty.
  void basitSonuc(int no, int ay, const char* brut, const char* kesinti, const char* damga = "0",
                  const QString& tablo = QStringLiteral("Personel_Aylik_Hesap"));
  // A promotion row of the month.
  void terfiEkle(int no, const QVariantMap& degerler, int ay = kAy);
  // A difference period defined in month `sbAy`.
  void farkTanimi(int sbAy, int farkNo, const QString& aciklama);

  // The rows below go into `db` (another institution's payroll database) until hedefBirak().
  void hedefAl(const mvx::db::Database& db) { hedef_ = db; }
  void hedefBirak() { hedef_ = {}; }
  const mvx::db::Database& hedef() const { return hedef_.isOpen() ? hedef_ : durum().BordroDb; }
  // The payroll database of another institution of the working year, made from the template.
  mvx::db::Database kurumBordrosu(int kurumNo);
  // Adds the promotion results' columns to Personel_Terfii.
  static void terfiSutunlariEkle(const mvx::db::Database& db);

  // The print grid after BilgiHazirla on the persons loaded for the month.
  int hazirla(const MaasBordrosu::BordroSecenekleri& s);
  Para tutar(int satir, int sutun) const;
  QString metin(int satir, int sutun) const { return bilgi.text(satir, sutun); }

  mvx::grid::Sheet personel, bilgi;

 private:
  mvx::db::Database hedef_;

 protected:
  mvx::liste::KayitliIlerleme ilerleme;
};

}  // namespace bordrotest
