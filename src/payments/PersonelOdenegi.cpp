/*
 * Lists a month's personnel by service class in a grid, works out stamp duty and net for one flat
 * gross amount, and copies the ticked rows with their totals into a second grid. PersonelYukle
 * fills the first grid, OdenekTutarlariniHesapla gives the amounts of one person, and BilgiHazirla
 * joins the two. Both grids belong to the caller, and the second is a snapshot: BilgiHazirla must
 * run again after a tick or an amount changes.
 */
#include "payments/PersonelOdenegi.h"

#include <QHash>

#include "common/Okuyucular.h"
#include "payments/OdemeOrtak.h"

namespace Odeme {

using mvx::grid::Sheet;

QList<HizmetSinifi> HizmetSiniflari(const Donem& donem) {
  // Put in before the query runs, so the list has an entry at index 0 even when the group has no
  // rows.
  QList<HizmetSinifi> s{{0, QStringLiteral("Tüm Sınıflar")}};
  auto c = donem.SabitDb.query(QStringLiteral("SELECT T_Tanim_Kod, T_Tanim_Aciklama FROM Tanimlamalar "
                                              "WHERE T_Tanim_Grup = ? ORDER BY T_Tanim_Kod"),
                               {QStringLiteral("Sınıflar")});
  while (c.next())
    s << HizmetSinifi{int(MGenel::NullToCurrency(c, 0).wholePart()), MGenel::NullToTrimmedString(c, 1)};
  return s;
}

// The result is an index into the list, not a class code. Index 0 is the catch-all entry, so index
// 5 is the fifth real class and needs at least six entries.
int VarsayilanSinif(const QList<HizmetSinifi>& siniflar) { return siniflar.size() > 5 ? 5 : 0; }

const QStringList& PersonelOdenegiBasliklari() {
  static const QStringList b{QStringLiteral("No"),           QStringLiteral("Personel Adı Soyadı"),
                             QStringLiteral("Hizmet Sınıfı"), QStringLiteral("Görevi"),
                             QStringLiteral("Seç"),           QStringLiteral("Saymanlık No"),
                             QStringLiteral("Vergi No"),      QStringLiteral("soyadi adi"),
                             QStringLiteral("Banka Hesap no"), QStringLiteral("Per adı"),
                             QStringLiteral("per soyadı"),    QStringLiteral("kontrol sayısı"),
                             QStringLiteral("emekli sicil no"), QStringLiteral("Mebsis/Sicil")};
  return b;
}

void PersonelYukle(const Donem& donem, int sinifKodu, Sheet& g) {
  QHash<int, QString> sinifAdlari;
  for (const HizmetSinifi& s : HizmetSiniflari(donem)) sinifAdlari.insert(s.kod, s.ad);
  QString sql = QStringLiteral(
      "SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Sinifi, Per_Gorev, Per_Saymanlik_Personel_Karti, Per_TcKimlikNo, "
      "Per_Banka_Hesap_No, Per_Banka_Hesap_Kontrol_Sayisi, Per_Emekli_Sicil_No, Per_Mebsis_No, Per_Kurulus_Sicil_No "
      "FROM Personel_Genel WHERE Per_Ay = ?");
  mvx::db::Params p{donem.Ay};
  // The condition and its value are added together and after the month, because the placeholders
  // are filled by position.
  if (sinifKodu != 0) {
    sql += QStringLiteral(" AND Per_Sinifi = ?");
    p.add(sinifKodu);
  }
  // NULL is tested on its own because NOT IN gives NULL for it, which would drop persons without a
  // process code. Only the first two characters are compared, so a code followed by a description
  // still matches.
  sql += QStringLiteral(" AND (Per_Kadro_Durumu IS NULL OR substr(Per_Kadro_Durumu, 1, 2) NOT IN "
                        "('02', '03', '04', '05', '06')) ORDER BY Per_Sira_No");
  Sheet::UpdateBatch toplu(g);
  g.setMaxCols(kPersonelOdenegiSutunSayisi);
  g.setMaxRows(0);
  const QStringList& b = PersonelOdenegiBasliklari();
  for (int c = 1; c <= kPersonelOdenegiSutunSayisi; ++c) g.setText(0, c, b[c - 1]);
  auto c = donem.BordroDb.query(sql, p);
  while (c.next()) {
    const QString ad = MGenel::NullToTrimmedString(c, 1), soyad = MGenel::NullToTrimmedString(c, 2);
    QString sicil = MGenel::NullToTrimmedString(c, 10);
    // Per_Kurulus_Sicil_No stands in only when Per_Mebsis_No is null or blank.
    if (sicil.isEmpty()) sicil = MGenel::NullToTrimmedString(c, 11);
    const QVariant kontrol = c.value(8);
    // The order must follow PersonelOdenegiSutunu and the headers, as the texts are placed by
    // position from column 1.
    QString m[kPersonelOdenegiSutunSayisi] = {
        QString::number(MGenel::NullToCurrency(c, 0).wholePart()),
        ad + u' ' + soyad,
        sinifAdlari.value(int(MGenel::NullToCurrency(c, 3).wholePart())),
        MGenel::NullToTrimmedString(c, 4),
        QStringLiteral("1"),
        MGenel::NullToTrimmedString(c, 5),
        MGenel::NullToTrimmedString(c, 6),
        soyad + u' ' + ad,
        MGenel::NullToTrimmedString(c, 7),
        ad,
        soyad,
        kontrol.isNull() ? QString() : QString::number(kontrol.toDouble()),
        MGenel::NullToTrimmedString(c, 9),
        sicil};
    g.takeTexts(g.appendRow(), 1, std::span<QString>(m, kPersonelOdenegiSutunSayisi));
  }
}

Para DamgaHesapla(const Para& brut, const Para& damgaOrani) { return BindePay(brut, damgaOrani); }

// For a gross of 1.234,56 at 7,59 per mille the duty is 9,3703, rounded to 9,37, and the net is
// 1.225,19.
PersonelOdenegiTutari OdenekTutarlariniHesapla(const Para& brut, const Para& damgaOrani) {
  PersonelOdenegiTutari t{brut, damgaOrani, DamgaHesapla(brut, damgaOrani), {}};
  t.net = t.brut - t.damga;
  return t;
}

PersonelOdenegiToplami BilgiHazirla(const Sheet& g, const PersonelOdenegiTutari& tutar,
                                    const Hesaplama::YazilanOran& damgaOrani, Sheet& bilgi) {
  PersonelOdenegiTutari t = tutar;
  t.damgaOrani = damgaOrani;
  PersonelOdenegiToplami top;
  Sheet::UpdateBatch toplu(bilgi);
  bilgi.setMaxCols(kPersonelOdenegiSutunSayisi);
  // Emptied before the test for a zero gross, so an earlier selection cannot survive it.
  bilgi.setMaxRows(0);
  if (t.brut.isZero()) return top;
  for (int r = 1; r <= g.maxRows(); ++r) {
    if (g.text(r, pSecim).trimmed() != QLatin1String("1")) continue;
    const int l = bilgi.appendRow();
    for (int c = 1; c <= kPersonelOdenegiSutunSayisi; ++c) bilgi.setText(l, c, g.text(r, c).trimmed());
    // The totals add up amounts already rounded per person, so they agree with the single
    // payments: three persons at 1.000,00 with 7,59 duty give 3.000,00, 22,77 and 2.977,23.
    top.dblBrut += t.brut;
    top.dblDamga += t.damga;
    top.dblNet += t.net;
    ++top.kisi;
  }
  return top;
}

// Uses the same tests as BilgiHazirla, a zero gross and a trimmed "1" in pSecim; a change to one
// must be made in the other.
QString BosSecimNedeni(const Sheet& g, const PersonelOdenegiTutari& t) {
  if (t.brut.isZero())
    return QStringLiteral("Ödenek tutarı girilmemiş. Önce \"Brüt Tutarı\" kutusuna bir kişiye ödenecek tutarı "
                          "giriniz.");
  if (g.maxRows() < 1)
    return QStringLiteral("Listede personel yok. \"Personel Türü\" seçerek ödenek verilecek personeli listeleyiniz.");
  for (int r = 1; r <= g.maxRows(); ++r)
    if (g.text(r, pSecim).trimmed() == QLatin1String("1")) return {};
  return QStringLiteral("Listede işaretli personel yok. Ödenek verilecek personeli işaretleyiniz.");
}

}  // namespace Odeme
