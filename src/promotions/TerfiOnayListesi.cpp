/*
 * Chooses the people due for a promotion in the working month and supplies what the approval
 * documents print about them. personelleriOku fills the grid with the due people, and raporOlustur
 * creates the layout that fits the document kind. While printing, that layout calls OnayKisisiOku
 * for each person, so the grid carries little more than the number that identifies the row. The
 * document kind, fixed at construction, decides which dates count, one column's caption and the
 * default title of the signatory.
 */
#include "promotions/TerfiOnayListesi.h"

#include "common/Okuyucular.h"
#include "constants/SabitBilgileri.h"
#include "engine/KodListeleri.h"
#include "promotions/TerfiOnayBelgeleri.h"
#include "promotions/TerfiPlani.h"

namespace Terfi {

// The working month runs from the 15th of the month before to the 14th. For month 3, 15 February
// and 14 March are due, while 15 March waits for month 4; for month 1 the earlier month is 12. The
// year is not compared, so a date of any year matches by day and month. A missing or invalid date
// is never due.
bool VadesiGeliyor(const std::optional<QDate>& tarih, int aktifAy) {
  if (!tarih || !tarih->isValid()) return false;
  const int oncekiAy = aktifAy == 1 ? 12 : aktifAy - 1;
  const int gun = tarih->day(), ay = tarih->month();
  return (gun < 15 && ay == aktifAy) || (gun >= 15 && ay == oncekiAy);
}

// An empty status is listed. Otherwise the first two characters are read as a number that must be
// above 5: a text starting with 06 is listed, one starting with 05 is not.
bool KadroDurumuListelenir(const QString& kadroDurumu) {
  const QString d = kadroDurumu.trimmed();
  if (d.isEmpty()) return true;
  return MGenel::NullToCurrency(QVariant(d.left(2))) > Para(5);
}

// Gives an empty text when the date can't be read. From 29 February 2024 it gives 28.02.2023, as
// QDate::addYears falls back to the last day of a shorter February.
QString EskiKademeTarihi(const QString& terfiTarihi) {
  const std::optional<QDate> d = TarihOku(terfiTarihi);
  return d ? d->addYears(-1).toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

OnayBasligi OnayBasligiOku(const Donem& donem, OnayBelgesi belge) {
  OnayBasligi b;
  const bool liste = belge == OnayBelgesi::KademeListesi;
  // Only the step list has a default title. It stays when the month has no constants record; when
  // there is one, its title replaces the default, and an empty title is filled in again below. The
  // two forms keep an empty title.
  if (liste) b.Unvan = kMudurEtiketi;
  const std::optional<Sabitler::SabitBilgileri> s = Sabitler::SabitBilgileriOku(donem.BordroDb, donem.Ay);
  if (!s) return b;
  b.Il = s->Sb_Kurum_Il.trimmed();
  b.Ilce = s->Sb_Kurum_Ilce.trimmed();
  b.Mudur = s->Sb_Ita_Adi_Soyadi.trimmed();
  b.Unvan = s->Sb_Ita_Unvani.trimmed();
  if (liste && b.Unvan.isEmpty()) b.Unvan = QStringLiteral("Okul Müdürü");
  return b;
}

namespace {

// Text that doesn't convert to a date is passed on trimmed as it stands, so the document shows
// what was stored instead of a blank.
QString planTarihi(const QVariant& v) {
  const QString t = MGenel::NullToTrimmedString(v);
  const QString m = TarihMetni(t);
  return m.isEmpty() ? t : m;
}

int tamSayi(const QVariant& v) { return int(MGenel::NullToCurrency(v).toLongBankers()); }

}  // namespace

// Joins two independent reads: the personnel row for the number and month, and the plan row for
// the number alone. Either may be missing; personelVar and planVar tell the caller, and the fields
// keep their defaults. If several rows match, the lowest rowid wins.
OnayKisisi OnayKisisiOku(const Donem& donem, qint32 perNo) {
  OnayKisisi k;
  {
    mvx::db::Cursor c = donem.BordroDb.query(
        QStringLiteral("SELECT Per_Mebsis_No, Per_Kurulus_Sicil_No, Per_TcKimlikNo, Per_Ad, Per_Soyad, "
                       "Per_Gorev_Yeri_Okul, Per_Brans, Per_Mezun_Old_Okul, Per_Sinifi, Per_Gorev, Per_Kadro, "
                       "Per_Emekli_Sicil_No, Per_OgrenimDurumu, Per_Derece, Per_Kademe, Per_Muktesep_Derece, "
                       "Per_Muktesep_Kademe FROM Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay = ? ORDER BY rowid"),
        {perNo, donem.Ay});
    if (c.next()) {
      // Reads by position, so the indexes below must follow the order of the columns in the
      // SELECT.
      const auto t = [&c](int i) { return MGenel::NullToTrimmedString(c.value(i)); };
      k.personelVar = true;
      k.MebsisNo = t(0);
      k.KurulusSicilNo = t(1);
      k.TcKimlikNo = t(2);
      k.AdSoyad = t(3) + u' ' + t(4);
      k.GorevYeri = t(5).isEmpty() ? donem.KurumAdi : t(5);
      k.Brans = t(6);
      k.MezunOkul = t(7);
      const int sinif = tamSayi(c.value(8));
      k.Sinifi = sinif == 0 ? QString() : MGenel::Personel_Sinifi_Bul(donem.SabitDb, sinif);
      k.Unvani = t(9);
      k.Kadro = t(10);
      k.EmekliSicilNo = t(11);
      k.OgrenimDurumu = t(12);
      k.Derece = tamSayi(c.value(13));
      k.Kademe = tamSayi(c.value(14));
      k.MuktesepDerece = tamSayi(c.value(15));
      k.MuktesepKademe = tamSayi(c.value(16));
    }
  }
  mvx::db::Cursor p = donem.BordroDb.query(
      QStringLiteral("SELECT Per_YDerece, Per_YKademe, Per_YEmekli_Derece, Per_YEmekli_Kademe, Per_Terfi_Tar_Fiili, "
                     "Per_Terfi_Tar_Emekli FROM Personel_Terfi_Bilgileri WHERE Per_Sira_No = ? ORDER BY rowid"),
      {perNo});
  if (p.next()) {
    k.planVar = true;
    k.YDerece = tamSayi(p.value(0));
    k.YKademe = tamSayi(p.value(1));
    k.YEmekliDerece = tamSayi(p.value(2));
    k.YEmekliKademe = tamSayi(p.value(3));
    k.TarFiili = planTarihi(p.value(4));
    k.TarEmekli = planTarihi(p.value(5));
  }
  return k;
}

// Called while the base class is still to be constructed, so it may use its argument only and no
// state of the object.
QString TerfiOnayListesi::listeAdi(OnayBelgesi belge) {
  switch (belge) {
    case OnayBelgesi::KademeListesi: return QStringLiteral("Form_Terfi_Onay_Listesi");
    case OnayBelgesi::KademeFormu: return QStringLiteral("frmKademeOnayFormuTekKisi");
    case OnayBelgesi::DereceFormu: return QStringLiteral("frmDereceYukselmeOnayFormu");
  }
  return {};
}

TerfiOnayListesi::TerfiOnayListesi(OnayBelgesi belge, const Donem& donem)
    : ListeMotoru(listeAdi(belge), kSec), belge_(belge), donem_(donem) {
  personel().setMaxCols(kSec);
  personel().setTexts(0, 1, {QStringLiteral("NO"), QStringLiteral("ADI SOYADI"), QStringLiteral("Görevi"),
                             belge == OnayBelgesi::KademeFormu ? QStringLiteral("Dosya Numarası")
                                                                : QStringLiteral("Terfi Türü"),
                             QStringLiteral("Seç")});
  baslik_.Unvan = belge == OnayBelgesi::KademeListesi ? kMudurEtiketi : QString();
}

void TerfiOnayListesi::personelleriOku() {
  mvx::grid::Sheet& s = personel();
  mvx::grid::Sheet::UpdateBatch toplu(s);
  // Empties the grid first, so reading again doesn't add the same people twice.
  s.setMaxRows(0);
  // The step list looks at the actual date alone. The two forms also take people whose retirement
  // date is due: in month 3, someone with 20 May and 10 March is on the forms but not on the list.
  const bool ikiTarih = belge_ != OnayBelgesi::KademeListesi;
  // The subquery joins each plan to a single personnel row of the month, the one with the lowest
  // rowid, so duplicate personnel rows don't repeat a person. Someone without a row for the month
  // drops out.
  for (mvx::db::Cursor c = donem_.BordroDb.query(
           QStringLiteral("SELECT t.Per_Sira_No, t.Per_Fiili_Bas_Tar, t.Per_Emekli_Bas_Tar, g.Per_Ucretli, "
                          "g.Per_Kadro_Durumu, g.Per_Ad, g.Per_Soyad, g.Per_Gorev "
                          "FROM Personel_Terfi_Bilgileri t JOIN Personel_Genel g "
                          "ON g.rowid = (SELECT rowid FROM Personel_Genel WHERE Per_Sira_No = t.Per_Sira_No "
                          "AND Per_Ay = ? ORDER BY rowid LIMIT 1) ORDER BY t.Per_Sira_No, t.rowid"),
           {donem_.Ay});
       c.next();) {
    const auto tarih = [&c](int i) -> std::optional<QDate> { return mvx::common::degerTarih(c.value(i)); };
    const bool vade = VadesiGeliyor(tarih(1), donem_.Ay) || (ikiTarih && VadesiGeliyor(tarih(2), donem_.Ay));
    // A row needs all three: a due date, a Per_Ucretli of zero and a cadre status that may be
    // listed.
    if (!vade || MGenel::NullToCurrency(c.value(3)) != Para(0) ||
        !KadroDurumuListelenir(MGenel::NullToTrimmedString(c.value(4))))
      continue;
    const int r = secim().satirEkle(true);
    s.setTexts(r, kNo, {QString::number(MGenel::NullToCurrency(c.value(0)).toLongBankers()),
                        MGenel::NullToTrimmedString(c.value(5)) + u' ' + MGenel::NullToTrimmedString(c.value(6)),
                        MGenel::NullToTrimmedString(c.value(7)), QString()});
  }
}

std::unique_ptr<rpt::Report> TerfiOnayListesi::raporOlustur(mvx::liste::ListeIlerleme& ilerleme) {
  std::unique_ptr<TerfiOnayRaporu> r;
  switch (belge_) {
    case OnayBelgesi::KademeListesi: r = std::make_unique<ArTerfiOnayList>(*this); break;
    case OnayBelgesi::KademeFormu: r = std::make_unique<arKademeOnayFormuTekKisi>(*this); break;
    case OnayBelgesi::DereceFormu: r = std::make_unique<actDereceYukselmeOnayFormu>(*this); break;
  }
  // The layout refers back to this list and reads the grid, header and print date from it while
  // printing, so the list must stay alive until the report is done.
  r->setIlerleme(&ilerleme, kNo, kAdSoyad);
  return r;
}

}  // namespace Terfi
