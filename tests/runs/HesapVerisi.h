#pragma once
// The payroll database of the run tests: the template's months (the 2025 constants) of institution
// 1, March 2026 as the working month, and helpers that add persons, result rows and the payroll
// databases of other institutions.

#include <QDir>
#include <gtest/gtest.h>
#include <QVariantMap>

#include "common/ListeIlerleme.h"
#include "platform/db/Database.h"
#include "platform/money/Para.h"
#include "runs/Kayit.h"
#include "runs/MaasHesabi.h"
#include "schema/VeriKontrolu.h"
#include "support/SablonluProgram.h"
#include "support/SatirEkle.h"
#include "support/TestDonemi.h"

namespace runstest {

inline Para tl(const char* c) { return *Para::fromCText(QString::fromLatin1(c)); }

// What every run of the fixture's March says last of its month: the database is priced with the
// January-June 2025 coefficients, confirmed for its months, and worked in as 2026.
inline const QString kMartOnayliKatsayiNotu = QStringLiteral(
    "MART ayı Ocak–Haziran 2026 yarıyılındadır ve başka bir yarıyılın onaylanmış katsayılarıyla ödenmektedir: Maaş "
    "Katsayısı (1,012556; Ocak–Haziran 2025 katsayısı; onaylandı), İş Güçlüğü Katsayısı (0,321115; Ocak–Haziran 2025 "
    "katsayısı; onaylandı), Taban Aylık Katsayı (15,848415; Ocak–Haziran 2025 katsayısı; onaylandı). Yarıyılın "
    "katsayıları yayımlandığında girilip aradaki fark ödenmelidir.");

// Stops the run after `sinir` persons.
class DurduranIlerleme : public mvx::liste::KayitliIlerleme {
 public:
  explicit DurduranIlerleme(int sinir) : sinir_(sinir) {}
  void kisi(const QString& metin, double oran) override {
    KayitliIlerleme::kisi(metin, oran);
    if (!metin.isEmpty() && ++sayi_ >= sinir_) iptalEt();
  }

 private:
  int sinir_, sayi_ = 0;
};

class HesapTesti : public mvx::test::SablonluProgram {
 protected:
  static constexpr int kAy = 3;

  void SetUp() override {
    SablonluProgram::SetUp();
    mvx::test::testDonemi().Ay = kAy;
    mvx::test::testDonemi().CalismaTarihi = QDate(kYil, kAy, 31);
    mvx::test::testDonemi().KurumAdi = QStringLiteral("C OKULU");
  }

  static void satir(const mvx::db::Database& db, const QString& tablo, const QVariantMap& sutunlar) {
    mvx::test::tabloyaSatirEkle(db, tablo, sutunlar);
  }
  // A person of month `ay` of kind `tur` named "AD<no> SOYAD<no>" with the columns given.
  static void kisi(const mvx::db::Database& db, int no, int tur, QVariantMap sutunlar = {}, int ay = kAy) {
    sutunlar.insert(QStringLiteral("Per_Sira_No"), no);
    sutunlar.insert(QStringLiteral("Per_Ay"), ay);
    sutunlar.insert(QStringLiteral("Per_Ucretli"), tur);
    if (!sutunlar.contains(QStringLiteral("Per_Ad"))) sutunlar.insert(QStringLiteral("Per_Ad"), QStringLiteral("AD%1").arg(no));
    if (!sutunlar.contains(QStringLiteral("Per_Soyad")))
      sutunlar.insert(QStringLiteral("Per_Soyad"), QStringLiteral("SOYAD%1").arg(no));
    satir(db, QStringLiteral("Personel_Genel"), sutunlar);
  }
  void kisi(int no, int tur, const QVariantMap& sutunlar = {}, int ay = kAy) const { kisi(bordro(), no, tur, sutunlar, ay); }
  // A civil servant of grade 1, step 4.
  void memur(int no, QVariantMap sutunlar = {}, int ay = kAy) const {
    if (!sutunlar.contains(QStringLiteral("Per_Derece"))) sutunlar.insert(QStringLiteral("Per_Derece"), 1);
    if (!sutunlar.contains(QStringLiteral("Per_Kademe"))) sutunlar.insert(QStringLiteral("Per_Kademe"), 4);
    sutunlar.insert(QStringLiteral("Per_Muktesep_Derece"), 1);
    sutunlar.insert(QStringLiteral("Per_Muktesep_Kademe"), 4);
    kisi(no, 0, sutunlar, ay);
  }
  // An earlier result row whose net pay marks it.
  static void eskiSonuc(const mvx::db::Database& db, int no, int ay, const char* net,
                        const QString& tablo = QStringLiteral("Personel_Aylik_Hesap")) {
    satir(db, tablo, {{"Per_Sira_No", no}, {"Per_Ay", ay}, {"Per_Net", QVariant::fromValue(tl(net))}});
  }
  void eskiSonuc(int no, int ay, const char* net, const QString& tablo = QStringLiteral("Personel_Aylik_Hesap")) const {
    eskiSonuc(bordro(), no, ay, net, tablo);
  }
  // The net pay of the person's row; std::nullopt without a row.
  static std::optional<Para> net(const mvx::db::Database& db, int no, int ay,
                                 const QString& tablo = QStringLiteral("Personel_Aylik_Hesap")) {
    const QVariant v = db.lookup(QStringLiteral("SELECT Per_Net FROM %1 WHERE Per_Sira_No = ? AND Per_Ay = ?").arg(tablo),
                                 {no, ay});
    if (!v.isValid()) return std::nullopt;
    return Para::fromDoubleBankers(v.toDouble());
  }
  std::optional<Para> net(int no, int ay, const QString& tablo = QStringLiteral("Personel_Aylik_Hesap")) const {
    return net(bordro(), no, ay, tablo);
  }
  qint64 say(const QString& sql, const mvx::db::Params& p = {}) const { return sayi(bordro(), sql, p); }

  // The fixture's payroll database replaced by a new one of year `yil`: a copy of the template,
  // checked as the program opens it (the working period is left as it is).
  void yeniVeritabani(int yil) {
    const QString baglanti = QString::fromLatin1(genelmodule::kBordroBaglantisi);
    mvx::db::Database::close(baglanti);
    ASSERT_TRUE(kopyala(QStringLiteral("BORDRO.MDX"), bordroYolu()));
    mvx::test::testDonemi().BordroDb = mvx::db::Database::open(baglanti, bordroYolu());
    const auto r = Sema::BordroDbAcilisKontrolu(bordro(), yil, 1, klasor(), sabit());
    ASSERT_TRUE(r.basarili()) << r.sorunlar.join(u'\n').toStdString();
  }

  static MaasHesabi::HesapIstegi istek(Hesaplama::HesapTuru tur, int ay, const QList<int>& nolar) {
    MaasHesabi::HesapIstegi i;
    i.tur = tur;
    i.ay = ay;
    for (int no : nolar) i.kisiler << MaasHesabi::HesapKisisi{no, QStringLiteral("AD%1 SOYAD%1").arg(no)};
    return i;
  }

  // The payroll database of another institution of the working year, made as the fixture's own
  // (the template priced with the 2025 figures) and opened under a connection of its own; the
  // institution is listed in the shared database.
  mvx::db::Database kurumBordrosu(int no, const QString& ad) const {
    satir(sabit(), QStringLiteral("Okullar"), {{"OkulNo", no}, {"OkulAdi", ad}, {"GorevGrubu", 1}});
    const QString klasor = yol(QStringLiteral("%1/%2").arg(no).arg(kYil));
    QDir().mkpath(klasor);
    const QString dosya = klasor + QStringLiteral("/BORDRO.MDB");
    EXPECT_TRUE(bordroKopyala(dosya));
    return mvx::db::Database::open(QStringLiteral("Kurum%1").arg(no), dosya);
  }
};

// A result row with the given columns set.
inline HesapSonuclari::Kayit kayit(const QVariantMap& m) {
  HesapSonuclari::Kayit k;
  for (auto it = m.begin(); it != m.end(); ++it) k.ayarla(it.key(), it.value());
  return k;
}

}  // namespace runstest
