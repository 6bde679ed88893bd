#include "personnel/VergiMatrahlari.h"

#include "common/Okuyucular.h"
#include "engine/KumulatifMatrah.h"
#include "personnel/MotorServisleri.h"
#include "personnel/PersonelGenel.h"
#include "personnel/PersonelListesi.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"
#include "common/NumaraKusagi.h"

namespace Personel {

namespace db = mvx::db;

namespace {

bool tabloVar(const db::Database& d, const QString& tablo, const QString& sutun) {
  const auto t = db::readTable(d, tablo);
  return t && t->column(sutun);
}

Para deger(const db::Database& d, const QString& sql, const db::Params& p) {
  return MGenel::NullToCurrency(d.lookup(sql, p));
}

}  // namespace

MatrahSatiri MatrahTablosu::vergiToplami() const {
  MatrahSatiri t;
  for (int m = 0; m < sonAy; ++m) {
    const MatrahSatiri& s = vergi[size_t(m)];
    t.ekArti += s.ekArti;
    t.ekEksi += s.ekEksi;
    t.normal += s.normal;
    t.ekders += s.ekders;
    t.terfi += s.terfi;
    t.fark += s.fark;
    t.kistel += s.kistel;
  }
  return t;
}

MatrahTablosu MatrahlariOku(const Donem& donem, int siraNo) {
  const db::Database& d = donem.BordroDb;
  MatrahTablosu t;
  t.sonAy = ::TakvimAyi(d, donem.Ay);
  t.kisi = Cakisma::KisiOku(d, siraNo, donem.Ay);
  const bool ekders = tabloVar(d, QStringLiteral("Ekders_Hesaplari"), QStringLiteral("GelirVergisiMatrahi"));
  const bool ekdersAsgari = tabloVar(d, QStringLiteral("Ekders_Hesaplari"), QStringLiteral("AsgariVergiIstisnasi"));
  const bool terfiKodu = tabloVar(d, QStringLiteral("Personel_Terfii"), QStringLiteral("Per_TerfiiKodu"));
  const bool asgariEk =
      tabloVar(d, QStringLiteral("Personel_Genel"), QStringLiteral("Per_AsgariVergiIstisnasi_EkMatrah"));
  const bool sskDonemi = Motor::SSK15_14Donemi(donem);
  // A month whose row of the number is another person's (an earlier holder of the number) is none
  // of hers: it shows nothing and takes no extra base.
  const QString kendisi = QStringLiteral("SELECT CASE WHEN %1 THEN 1 ELSE 0 END")
                              .arg(Hesaplama::KimlikKosulu(QStringLiteral("?1"), QStringLiteral("?2"),
                                                           QStringLiteral("?3")));
  for (int m = 1; m <= t.sonAy; ++m) {
    MatrahSatiri& v = t.vergi[size_t(m - 1)];
    MatrahSatiri& a = t.asgari[size_t(m - 1)];
    if (d.lookup(kendisi, {siraNo, m, donem.Ay}).toInt() != 1) continue;
    db::Cursor g = d.query(QStringLiteral("SELECT Per_EkMatrah_Plus, Per_EkMatrah_Minus%1 FROM Personel_Genel WHERE "
                                          "Per_Sira_No = ? AND Per_Ay = ?")
                               .arg(asgariEk ? QStringLiteral(", Per_AsgariVergiIstisnasi_EkMatrah") : QString()),
                           {siraNo, m});
    if (g.next()) {
      v.kayitVar = a.kayitVar = true;
      v.ekArti = MGenel::NullToCurrency(g.value(0));
      v.ekEksi = MGenel::NullToCurrency(g.value(1));
      if (asgariEk) a.ekArti = MGenel::NullToCurrency(g.value(2));
    }
    db::Cursor h = d.query(QStringLiteral("SELECT Per_AylikGVmatrahi, Per_AsgariGecimIndirimi FROM Personel_Aylik_Hesap "
                                          "WHERE Per_Sira_No = ? AND Per_Ay = ?"),
                           {siraNo, m});
    if (h.next()) {
      v.normal = MGenel::NullToCurrency(h.value(0));
      a.normal = MGenel::NullToCurrency(h.value(1));
    }
    if (ekders) {
      const QString asgariSutun = ekdersAsgari ? QStringLiteral("AsgariVergiIstisnasi") : QStringLiteral("0");
      auto ekle = [&](int ay) {
        db::Cursor e = d.query(QStringLiteral("SELECT SUM(GelirVergisiMatrahi), SUM(%1) FROM Ekders_Hesaplari WHERE "
                                              "Per_Sira_No = ? AND Per_Ay = ?")
                                   .arg(asgariSutun),
                               {siraNo, ay});
        if (e.next()) {
          v.ekders += MGenel::NullToCurrency(e.value(0));
          a.ekders += MGenel::NullToCurrency(e.value(1));
        }
      };
      ekle(m);
      if (m == 7 && sskDonemi) ekle(98);
    }
    const Para terfi = deger(d, QStringLiteral("SELECT SUM(Per_GV_Matrahi) FROM Personel_Terfii WHERE Per_Sira_No = ? "
                                               "AND Per_Ay = ?") +
                                    (terfiKodu ? QStringLiteral(" AND Per_TerfiiKodu IN ('H', 'E', 'K', 'T')") : QString()),
                             {siraNo, m});
    v.terfi = terfi > Para() ? terfi : Para();
    db::Cursor k = d.query(QStringLiteral("SELECT Per_AylikGVmatrahi, Per_AsgariGecimIndirimi FROM Personel_Kistel "
                                          "WHERE Per_Sira_No = ? AND Per_Ay = ?"),
                           {siraNo, m});
    if (k.next()) {
      v.kistel = MGenel::NullToCurrency(k.value(0));
      a.kistel = MGenel::NullToCurrency(k.value(1));
    }
    for (db::Cursor f = d.query(QStringLiteral("SELECT SUM(h.Per_AylikGVmatrahi), SUM(h.Per_AsgariGecimIndirimi) FROM "
                                               "Personel_Aylik_Hesap h WHERE h.Per_Sira_No = ? AND h.Per_Ay IN "
                                               "(SELECT Sb_Fark_Ay + 12 FROM Sabit_Fark_Bilgileri WHERE Sb_Ay = ?)"),
                                {siraNo, m});
         f.next();) {
      v.fark += MGenel::NullToCurrency(f.value(0));
      a.fark += MGenel::NullToCurrency(f.value(1));
    }
  }
  return t;
}

QList<int> SonucuOlanAylar(const Donem& donem, int siraNo, const QList<EkMatrah>& degisenler) {
  QList<int> aylar;
  for (const EkMatrah& e : degisenler)
    if (donem.BordroDb
            .lookup(QStringLiteral("SELECT 1 FROM Personel_Aylik_Hesap WHERE Per_Sira_No = ? AND Per_Ay = ? LIMIT 1"),
                    {siraNo, e.ay})
            .isValid())
      aylar << e.ay;
  return aylar;
}

bool MatrahlariKaydet(const Donem& donem, int siraNo, const QList<EkMatrah>& degisenler, const MatrahTablosu& tablo) {
  const db::Database& d = donem.BordroDb;
  const bool asgariEk =
      tabloVar(d, QStringLiteral("Personel_Genel"), QStringLiteral("Per_AsgariVergiIstisnasi_EkMatrah"));
  // Each month row is written only while it is his (checked below, inside the unit).
  Numaralama::YazmaBirimi is(d, Numaralama::Birim::SatirDenetimli);
  // The person is no longer in the month, or his number is now another person's.
  if (!tablo.kisi || tablo.kisi->siraNo != siraNo || !Cakisma::SatirOnun(d, *tablo.kisi)) return false;
  for (const EkMatrah& e : degisenler) {
    if (e.ay < 1 || e.ay > 12) continue;
    Cakisma::Kisi ayin = *tablo.kisi;
    ayin.ay = e.ay;
    if (PersonelVarMi(d, siraNo, e.ay) && !Cakisma::SatirOnun(d, ayin)) return false;
    if (asgariEk)
      d.execute(QStringLiteral("UPDATE Personel_Genel SET Per_EkMatrah_Plus = ?, Per_EkMatrah_Minus = ?, "
                               "Per_AsgariVergiIstisnasi_EkMatrah = ? WHERE Per_Sira_No = ? AND Per_Ay = ?"),
                {QVariant::fromValue(e.arti), QVariant::fromValue(e.eksi), QVariant::fromValue(e.asgari), siraNo, e.ay});
    else
      d.execute(QStringLiteral("UPDATE Personel_Genel SET Per_EkMatrah_Plus = ?, Per_EkMatrah_Minus = ? WHERE "
                               "Per_Sira_No = ? AND Per_Ay = ?"),
                {QVariant::fromValue(e.arti), QVariant::fromValue(e.eksi), siraNo, e.ay});
  }
  // The yearly base carried in: the totals of the months before the active one.
  Para once;
  const int takvim = ::TakvimAyi(d, donem.Ay);
  const int sonOnce = donem.Ay >= 13 ? takvim : takvim - 1;
  for (int m = 1; m <= sonOnce && m <= tablo.sonAy; ++m) once += tablo.vergi[size_t(m - 1)].toplam();
  d.execute(QStringLiteral("UPDATE Personel_Genel SET Per_YillikMatrah = ? WHERE Per_Sira_No = ? AND Per_Ay = ?"),
            {QVariant::fromValue(once), siraNo, donem.Ay});
  is.commit();
  return true;
}

}  // namespace Personel
