/*
 * Fills a selection grid with the month's people of one personnel group and turns the ticked rows
 * into the input of the summary payroll report. The group number in the options picks the SQL
 * condition for the list and later decides whether overtime may be counted. The report takes its
 * persons from the grid rows, so the list has to be read again after a change of group and before
 * the report is built.
 */
#include "vouchers/GenelIcmal.h"

#include "common/Okuyucular.h"
#include "payrolls/ArGenelMaasIcmalBordrosu.h"

namespace GenelIcmal {

// The position in this list is the group number that TurKosulu and FazlaMesaiGosterilir take, so
// the order must change together with them.
const QStringList& PersonelTurleri() {
  static const QStringList t{QStringLiteral("Normal Personeller"), QStringLiteral("SSKlı Personeller"),
                             QStringLiteral("Sözleşmeli Memur(Sağlık Bakanlığı)"),
                             QStringLiteral("657-4/B Sözleşmeli Personeller"), QStringLiteral("İşkur Geçici Personeller")};
  return t;
}

// Returns constant SQL text that personelleriOku inserts into its WHERE clause, while the month is
// bound as a parameter. A number outside 0 to 3 falls to the last condition.
QString TurKosulu(int tur) {
  switch (tur) {
    case 0: return QStringLiteral("Per_Ucretli IN (0, 1)");
    case 1: return QStringLiteral("(Per_Ucretli IN (2, 3, 5, 6, 7) OR Per_Ucretli > 8)");
    case 2: return QStringLiteral("Per_Ucretli IN (4, 8)");
    case 3: return QStringLiteral("Per_Ucretli = 10");
    default: return QStringLiteral("Per_Ucretli = 11");
  }
}

bool FazlaMesaiGosterilir(int tur) { return tur == 1 || tur == 4; }

GenelIcmalListesi::GenelIcmalListesi(const Donem& donem) : ListeMotoru(kListeAdi, sSec), donem_(donem) {
  mvx::grid::Sheet& t = personel();
  t.setMaxCols(sSoyadAd);
  t.setTexts(0, 1, {QStringLiteral("No"), QStringLiteral("Personel Adı Soyadı"), QStringLiteral("Görevi"),
                    QStringLiteral("Seç"), QStringLiteral("Saymanlık No"), QStringLiteral("Vergi No"),
                    QStringLiteral("soyadi adi")});
  for (int c : {sSaymanlikNo, sVergiNo, sSoyadAd}) t.setColHidden(c, true);
  for (int c : {sNo, sAdSoyad, sGorev}) t.setLocked(mvx::grid::CellRange::column(c), true);
}

void GenelIcmalListesi::personelleriOku() {
  mvx::grid::Sheet& t = personel();
  mvx::grid::Sheet::UpdateBatch toplu(t);
  // Rows are appended below, so a second read would double the list without this.
  t.setMaxRows(0);
  auto c = donem_.BordroDb.query(QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Gorev, "
                                                "Per_Saymanlik_Personel_Karti, Per_Vergi_No FROM Personel_Genel "
                                                "WHERE Per_Ay = ? AND %1 ORDER BY Per_Sira_No")
                                     .arg(TurKosulu(secenekler_.tur)),
                                 {donem_.Ay});
  while (c.next()) {
    const int r = secim().satirEkle(true);
    const QString ad = MGenel::NullToTrimmedString(c.value(1)), soyad = MGenel::NullToTrimmedString(c.value(2));
    t.setText(r, sNo, MGenel::NullToTrimmedString(c.value(0)));
    t.setText(r, sAdSoyad, ad + u' ' + soyad);
    t.setText(r, sGorev, MGenel::NullToTrimmedString(c.value(3)));
    t.setText(r, sSaymanlikNo, MGenel::NullToTrimmedString(c.value(4)));
    t.setText(r, sVergiNo, MGenel::NullToTrimmedString(c.value(5)));
    // The name is kept in both orders: first name "A" and surname "B" give "A B" in the visible
    // column and "B A" here.
    t.setText(r, sSoyadAd, soyad + u' ' + ad);
  }
}

std::unique_ptr<rpt::Report> GenelIcmalListesi::raporOlustur(mvx::liste::ListeIlerleme& ilerleme) {
  GenelIcmalSecimi s;
  // Persons travel by the number shown in the grid; toInt yields 0 for a text that is no number.
  for (int satir : secim().isaretliSatirlar()) s.kisiler << personel().text(satir, sNo).trimmed().toInt();
  s.maas = secenekler_.maas;
  s.kistel = secenekler_.kistel;
  s.fark = secenekler_.fark;
  s.farkNolari = secenekler_.farkNolari;
  s.terfi = secenekler_.terfi;
  // The tick survives a change of group, so it is dropped here for a group without overtime:
  // ticked under group 1, then switched to 0, gives false.
  s.fazlaMesai = secenekler_.fazlaMesai && FazlaMesaiGosterilir(secenekler_.tur);
  return std::make_unique<ArGenelMaasIcmalBordrosu>(donem_, s, onaylar(), &ilerleme);
}

}  // namespace GenelIcmal
