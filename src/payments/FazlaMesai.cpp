/*
 * Calculates the monthly overtime pay of personnel kind 7 and keeps it in Personel_FazlaMesai. The
 * month's figures are read once into FazlaMesaiSabitleri, and what a person has already used
 * elsewhere goes into FazlaMesaiKisiDurumu. From these a row is worked out in a fixed order:
 * gross, premiums, stamp duty, tax base, income tax, totals, because each step reads the results
 * of the ones before. A store deletes the person's row for the month and inserts the new one
 * within one unit of work; the calculating paths change the caller's row only after that unit
 * commits. The same rows also feed the voucher sums and the screen's grid.
 */
#include "payments/FazlaMesai.h"

#include <algorithm>
#include <array>

#include "common/NumaraKusagi.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "engine/AsgariUcretIstisnasi.h"
#include "engine/AyinPrimOranlari.h"
#include "engine/AyarOkuyuculari.h"
#include "engine/GelirVergisi.h"
#include "engine/KumulatifMatrah.h"
#include "engine/MotorOkuyuculari.h"
#include "engine/SendikaBes.h"
#include "payments/EgitimOdenegi.h"
#include "payments/OdemeOrtak.h"
#include "platform/db/UnitOfWork.h"

namespace Odeme {

using mvx::grid::Sheet;


// Does not let a refusal out as an exception: it comes back as text in `red` with the other
// figures at their defaults. DilimYokMesaji has to be asked before the result is used for a
// calculation.
FazlaMesaiSabitleri FazlaMesaiSabitOku(const Donem& donem) {
  FazlaMesaiSabitleri k;
  k.yil = donem.yil();
  // The month's figures from the gate, each judged as it is read: a refusal names the figure.
  try {
    const Hesaplama::OdemeRakamlari r = Hesaplama::AyinRakamlari(donem, donem.Ay, kFazlaMesaiIsi);
    const Hesaplama::Rakamlar& s = r.sabit();
    k.rakamlar = s;
    k.matrahtan = s.Sb_SGKMatrahtanHesapla();
    // Years before 2015 know one combined SSK share per side, later years have separate pension,
    // health and short-term shares. Only the set of the year is read, so a figure missing from the
    // other set cannot refuse the month.
    if (k.yil < 2015) {
      k.normalSskDevlet = s.Sb_Normal_SSK_Dev().toDouble();
      k.normalSskKisi = s.Sb_Normal_SSK_Per().toDouble();
    } else {
      k.yaslilikDevlet = s.Sb_SGKYaslilikPrimiDevlet();
      k.saglikDevlet = s.Sb_SGKSaglikPrimiDevlet();
      k.yaslilikKisi = s.Sb_SGKYaslilikPrimiKisi();
      k.saglikKisi = s.Sb_SGKSaglikPrimiKisi();
      k.kisaVadeliDevlet = s.Sb_SGKKisaVadeliDevlet();
    }
    // What the row keeps of the month's rates (the documents print premiums by them).
    k.oranlar = Hesaplama::AyinPrimOranlari(s);
    k.dilimler = r.dilimler();
    // Year and month are compared as one number: January 2022 gives 202201 and stays without the
    // exemption, February 2022 gives 202202 and has it. The test of the month keeps a value such
    // as 13 from passing as 202313.
    k.istisna = donem.Ay >= 1 && donem.Ay <= 12 && k.yil * 100 + donem.Ay > 202201;
    if (k.istisna) {
      // The minimum wage's exemptions of tax and stamp: read only where they apply.
      k.asgariMatrah = s.Sb_SGKAsgariUcret();
      k.asgariBrut = s.Sb_AsgariUcretBrutTutar();
      k.asgariOnceki = Hesaplama::AsgariUcretOncekiMatrahi(
          Hesaplama::YilinRakamlariniOku(Hesaplama::RakamKaynagi::donemin(donem), kFazlaMesaiIsi), donem.Ay,
          k.asgariMatrah);
    }
  } catch (const IsHatasi& e) {
    // The refusal can come after some figures were already read. Starting from an empty value
    // drops these, so no half-filled set is left; the year is cleared with them and has to be set
    // again.
    k = FazlaMesaiSabitleri{};
    k.yil = donem.yil();
    k.red = e.mesaj();
  } catch (const std::exception& e) {
    k = FazlaMesaiSabitleri{};
    k.yil = donem.yil();
    k.red = IsHatasinaCevir(e, Hesaplama::kRakamRutini).mesaj();
  }
  return k;
}

// Empty text means 0 hours, while unreadable or negative text gives nullopt, so the caller can
// tell no entry from a wrong one. A fraction is removed by bankers' rounding: 2,5 hours become 2
// and 3,5 become 4.
std::optional<qint64> SaatOku(const QString& metin) {
  const QString m = metin.trimmed();
  if (m.isEmpty()) return 0;
  const auto p = Para::fromRegionalText(m);
  if (!p || p->isNegative()) return std::nullopt;
  return p->toLongBankers();
}

// A limit that is empty, unreadable or 0 does not cap anything. With the limit 50, 60 hours become
// 50 and 40 stay 40; with an empty limit 60 stay 60.
qint64 SaatSiniriUygula(qint64 saat, const QString& sinir) {
  const qint64 s = SaatOku(sinir).value_or(0);
  return s > 0 && saat > s ? s : saat;
}

// Works out the tax and also changes the row: the disability allowance is taken off `s.matrah` in
// place and the two exemption fields are set. The base must therefore be freshly built before each
// call, as FazlaMesaiPayDuzenlendi does; a second call on the same row would take the allowance
// off twice.
Para FazlaMesaiGelirVergisi(FazlaMesaiSatiri& s, const FazlaMesaiSabitleri& k, const FazlaMesaiKisiDurumu& d) {
  const QString derece = s.sakatlik.trimmed();
  const Para indirim = derece == QLatin1String("1")   ? k.rakamlar.Sb_Sakatlik_Indirimi1()
                       : derece == QLatin1String("2") ? k.rakamlar.Sb_Sakatlik_Indirimi2()
                       : derece == QLatin1String("3") ? k.rakamlar.Sb_Sakatlik_Indirimi3()
                                                      : Para();
  // Only the part of the allowance not used by other payments is left for this one. With an
  // allowance of 700 and 500 used, 200 is open and a base of 1000 becomes 800. If more was used
  // than the allowance gives, the open part is 0, otherwise the subtraction below would raise the
  // base.
  Para acik = indirim - d.kullanilanSakatlik;
  if (acik.isNegative()) acik = Para();
  s.matrah = s.matrah < acik ? Para() : s.matrah - acik;
  // Cleared before the early returns, so that a row without tax or a month without the exemption
  // does not keep the shares of an earlier calculation.
  s.istisnaMatrahi = s.istisnaVergisi = Para();
  if (s.matrah.isZero() || s.matrah.isNegative()) return Para();
  // The second argument is the cumulative base including this payment, the third the payment's own
  // part of it. With 10000 from before and a base of 800 the call gets 10800 and 800, so the
  // brackets are judged by the person's running total and not by this payment alone.
  const Para vergi = Hesaplama::DilimVergisiBol(k.dilimler, d.oncekiKumulatif + s.matrah, s.matrah).toplamVergi();
  if (!k.istisna) return vergi;
  // The exemption is shared with the person's other payments, so what they used of its base and
  // tax goes in as well. Only the share found here is taken off the tax, and both parts are kept
  // in the row to be stored.
  const Hesaplama::AsgariIstisnaPayi pay = Hesaplama::AsgariIstisnaPayiBul(
      k.dilimler, k.asgariMatrah, k.asgariOnceki, d.kullanilanIstisna, d.kullanilanIstisnaVergisi, d.oncekiKumulatif,
      s.matrah, vergi);
  s.istisnaMatrahi = pay.Matrah;
  s.istisnaVergisi = pay.Vergi;
  return vergi - pay.Vergi;
}

// The employer premiums are added to the income and again to the deductions, so they cancel out in
// the net. With gross 1000, employer shares 200, employee shares 150, tax 120 and stamp 8, the
// income is 1200, the deductions 478 and the net 722.
void FazlaMesaiToplamlar(FazlaMesaiSatiri& s) {
  s.tahakkuk = s.brut + s.sskDevlet + s.yaslilikDevlet + s.saglikDevlet + s.kisaVadeliDevlet;
  s.kesinti = s.gelirVergisi + s.damga + s.sskDevlet + s.sskKisi + s.yaslilikDevlet + s.saglikDevlet +
              s.kisaVadeliDevlet + s.yaslilikKisi + s.saglikKisi;
  s.net = s.tahakkuk - s.kesinti;
}

// Expects `s.brut` to be set and replaces everything that follows from it. A premium edited by
// hand is lost here; FazlaMesaiPayDuzenlendi is the entry that keeps it.
void FazlaMesaiPrimVergi(FazlaMesaiSatiri& s, const FazlaMesaiSabitleri& k, const Para& damgaOrani,
                         const FazlaMesaiKisiDurumu& d) {
  // Only one of the two premium sets is filled below, yet the base and the totals add up both. An
  // amount left in the other set would be counted a second time.
  s.sskDevlet = s.sskKisi = s.yaslilikDevlet = s.saglikDevlet = s.kisaVadeliDevlet = s.yaslilikKisi =
      s.saglikKisi = Para();
  const Para& G = s.brut;
  if (k.yil < 2015) {
    s.sskDevlet = Pay(G, k.normalSskDevlet);
    s.sskKisi = Pay(G, k.normalSskKisi);
  } else {
    s.yaslilikDevlet = Pay(G, k.yaslilikDevlet);
    s.saglikDevlet = Pay(G, k.saglikDevlet);
    s.kisaVadeliDevlet = Pay(G, k.kisaVadeliDevlet);
    s.yaslilikKisi = Pay(G, k.yaslilikKisi);
    s.saglikKisi = Pay(G, k.saglikKisi);
  }
  // Has to come before the tax base is built: the employee's health premium is deducted from that
  // base, so without it the base is higher.
  if (s.vazifeHarpMalulu == 1) s.saglikDevlet = s.saglikKisi = Para();
  s.damgaIstisnasi = Para();
  // What is left of the minimum wage's stamp exemption, never below 0 and never above the gross.
  // With asgariBrut 5000, 4200 used and a gross of 1500, 800 is exempt and the duty falls on 700.
  // The inner max keeps the upper bound from falling below the lower one when the gross is
  // negative, which std::clamp does not allow.
  if (k.istisna) s.damgaIstisnasi = std::clamp(k.asgariBrut - d.kullanilanDamgaIstisnasi, Para(), std::max(G, Para()));
  s.damga = BindePay(G - s.damgaIstisnasi, damgaOrani);
  FazlaMesaiPayDuzenlendi(s, k, d);
}

// Rebuilds base, tax and totals from the gross, premiums and stamp duty as they stand in the row,
// so it serves both the full calculation and a share edited by hand. The order is fixed: the tax
// reads the base, and the totals read the tax.
void FazlaMesaiPayDuzenlendi(FazlaMesaiSatiri& s, const FazlaMesaiSabitleri& k, const FazlaMesaiKisiDurumu& d) {
  s.matrah = s.brut - s.sskKisi - s.yaslilikKisi - s.saglikKisi;
  s.gelirVergisi = FazlaMesaiGelirVergisi(s, k, d);
  FazlaMesaiToplamlar(s);
}

void FazlaMesaiHesapla(FazlaMesaiSatiri& s, const FazlaMesaiSabitleri& k, const Para& damgaOrani,
                       const FazlaMesaiKisiDurumu& d) {
  // The wage is rounded before it is multiplied, so the gross agrees with the wage that is shown
  // and stored. A wage of 45,675 becomes 45,68, and 10 hours give 456,80 rather than 456,75.
  s.saatUcreti = s.saatUcreti.roundHalfAwayFromZero(2);
  s.brut = genelmodule::RoundByCoefficient(s.saatUcreti * int(s.saat), 1);
  FazlaMesaiPrimVergi(s, k, damgaOrani, d);
}

// A zero amount becomes a null, not a text of zeros. `ekle` writes the wage, the gross, the totals
// and the taxes this way, while the separate premiums and the exemptions go in as Para values.
QVariant FazlaMesaiMetni(const Para& p) {
  if (p.isZero()) return QVariant();
  return p.toRegionalText(2, false);
}

// Reads the persons first and then lays the month's stored amounts over them by number. A person
// without a stored row stays in the list with the row's default amounts, and a stored row whose
// person is not listed is passed over.
QList<FazlaMesaiSatiri> FazlaMesaiPersonelYukle(const Donem& donem) {
  QList<FazlaMesaiSatiri> satirlar;
  auto c = donem.BordroDb.query(
      QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Sakatlik_Derece, Per_TcKimlikNo, Per_Gorev, "
                     "Per_Banka_Hesap_No, Per_Kizlik_Soyadi, Per_VazifeHarpMalulu FROM Personel_Genel "
                     "WHERE Per_Ay = ? AND Per_Ucretli = 7 ORDER BY Per_Sira_No"),
      {donem.Ay});
  while (c.next()) {
    FazlaMesaiSatiri s;
    s.perNo = qint32(MGenel::NullToCurrency(c, 0).wholePart());
    s.ad = MGenel::NullToTrimmedString(c, 1);
    s.soyad = MGenel::NullToTrimmedString(c, 2);
    s.adSoyad = s.ad + u' ' + s.soyad;
    // Cut to one character because the tax compares the degree with exactly "1", "2" or "3".
    s.sakatlik = MGenel::NullToTrimmedString(c, 3).left(1);
    s.tcKimlikNo = MGenel::NullToTrimmedString(c, 4);
    s.gorev = MGenel::NullToTrimmedString(c, 5);
    s.bankaHesapNo = MGenel::NullToTrimmedString(c, 6);
    s.ilkSoyad = MGenel::NullToTrimmedString(c, 7);
    s.vazifeHarpMalulu = int(MGenel::NullToCurrency(c, 8).wholePart());
    satirlar << s;
  }
  // Each person's first stored row of the month, the month's rows read at once.
  constexpr int kAlan = 19;
  // Each array holds the 19 selected columns after Per_No in the order of the SELECT: index 0 is
  // the wage, 1 the hours, 2 to 18 the amounts. A column added to the query needs kAlan and the
  // pointer list below changed with it.
  QHash<qint32, std::array<Para, kAlan>> kayitli;
  auto r = donem.BordroDb.query(
      QStringLiteral("SELECT Per_No, saatUcreti, toplamSaat, toplamUcret, SSKDevlet, YaslilikPrimiDevlet, "
                     "SaglikPrimiDevlet, KisaVadeliDevlet, tahToplami, toplamKesinti, eleGecen, vergiMatrahi, "
                     "gelirVergisi, damgaVergisi, SSKKisi, YaslilikPrimiKisi, SaglikPrimiKisi, AsgariVergiIstisnasi, "
                     "AsgariVergiIstisnasi_GV, AsgariDamgaIstisnasi FROM Personel_FazlaMesai "
                     "WHERE Per_Ay = ? ORDER BY rowid"),
      {donem.Ay});
  while (r.next()) {
    if (r.isNull(0)) continue;
    const qint32 no = Hesaplama::KisiNumarasi(r);
    // The rows come in rowid order, so when a person has several rows in the month the first one
    // is kept and the later ones are ignored.
    if (kayitli.contains(no)) continue;
    std::array<Para, kAlan>& a = kayitli[no];
    for (int k = 0; k < kAlan; ++k) a[size_t(k)] = MGenel::NullToCurrency(r, k + 1);
  }
  for (FazlaMesaiSatiri& s : satirlar) {
    const auto i = kayitli.constFind(s.perNo);
    if (i == kayitli.cend()) continue;
    s.saatUcreti = (*i)[0];
    s.saat = (*i)[1].toLongBankers();
    // The order must match the SELECT from toplamUcret on, since the loop pairs them by position
    // only: entry 0 takes array index 2 and the last, entry 16, takes index 18. Two swapped
    // entries would still compile and would load amounts into the wrong fields.
    Para* alanlar[] = {&s.brut, &s.sskDevlet, &s.yaslilikDevlet, &s.saglikDevlet, &s.kisaVadeliDevlet, &s.tahakkuk,
                       &s.kesinti, &s.net, &s.matrah, &s.gelirVergisi, &s.damga, &s.sskKisi, &s.yaslilikKisi,
                       &s.saglikKisi, &s.istisnaMatrahi, &s.istisnaVergisi, &s.damgaIstisnasi};
    for (size_t k = 0; k < kAlan - 2; ++k) *alanlar[k] = (*i)[k + 2];
  }
  return satirlar;
}

namespace {

// The month's own overtime is the result being written: its stored rows are not counted.
Hesaplama::MatrahSecenekleri matrahSecenekleri(const Donem& donem) {
  Hesaplama::MatrahSecenekleri s;
  s.Sgk15_14 = genelmodule::SSK15_14Donemi(donem);
  s.Haric.FazlaMesaiAy = donem.Ay;
  return s;
}

}  // namespace

// Reads the state of one person with the same options as FazlaMesaiAyDurumuOku, so a person
// calculated alone and one calculated in the run have the same stored results left out.
FazlaMesaiKisiDurumu FazlaMesaiKisiDurumuOku(const Donem& donem, qint32 perNo) {
  const Hesaplama::MatrahSecenekleri s = matrahSecenekleri(donem);
  FazlaMesaiKisiDurumu d;
  const Hesaplama::DigerKesintiler diger =
      Hesaplama::DigerHesapKesintileriniBul(donem.BordroDb, perNo, donem.Ay, donem.Ay, donem.yil(), s.Sgk15_14, s.Haric);
  d.kullanilanSakatlik = diger.Sakatlik;
  d.kullanilanIstisna = diger.AsgariIstisna;
  d.kullanilanIstisnaVergisi = diger.AsgariIstisnaVergisi;
  d.kullanilanDamgaIstisnasi = diger.DamgaIstisna;
  d.oncekiKumulatif = Hesaplama::KumulatifMatrahBul(donem.BordroDb, perNo, donem.Ay, true, s).Matrah;
  return d;
}

// Joins two results by person number. Somebody found in only one of them still gets an entry, with
// the fields of the other left at their defaults.
FazlaMesaiAyDurumu FazlaMesaiAyDurumuOku(const Donem& donem) {
  const Hesaplama::MatrahSecenekleri s = matrahSecenekleri(donem);
  FazlaMesaiAyDurumu a;
  const auto diger =
      Hesaplama::KisilerinDigerKesintileri(donem.BordroDb, donem.Ay, donem.Ay, donem.yil(), s.Sgk15_14, s.Haric);
  for (auto i = diger.cbegin(); i != diger.cend(); ++i) {
    FazlaMesaiKisiDurumu& k = a.kisiler[i.key()];
    k.kullanilanSakatlik = i->Sakatlik;
    k.kullanilanIstisna = i->AsgariIstisna;
    k.kullanilanIstisnaVergisi = i->AsgariIstisnaVergisi;
    k.kullanilanDamgaIstisnasi = i->DamgaIstisna;
  }
  const auto kumulatif = Hesaplama::KisilerinKumulatifMatrahlari(donem.BordroDb, donem.Ay, true, s);
  for (auto i = kumulatif.cbegin(); i != kumulatif.cend(); ++i) a.kisiler[i.key()].oncekiKumulatif = i->Matrah;
  return a;
}

// A number without an entry gives a default state, which means nothing used and no earlier base.
FazlaMesaiKisiDurumu FazlaMesaiAyDurumu::kisi(qint32 perNo) const { return kisiler.value(perNo); }

// An empty result means the month can be calculated. The refusal is asked first because the
// brackets of a refused month were reset along with the other figures.
QString DilimYokMesaji(const Donem& donem, const FazlaMesaiSabitleri& k) {
  if (!k.red.isEmpty()) return k.red;
  if (!k.dilimler.VergiDilimleriYok) return {};
  return QStringLiteral("%1 ayının gelir vergisi dilimleri tanımlanmamış. Fazla mesai hesaplanamaz.")
      .arg(Module_Ortak::AyAdiGetir(donem.Ay));
}

namespace {

// The person of a row as the screen loaded him: his month is written only while the number is his.
Numaralama::Yukleme kimlik(const Donem& donem, const FazlaMesaiSatiri& s) {
  // When both name parts are blank, the full name stands in as the first name with an empty
  // surname, so the identity is not built from an empty name.
  const bool adli = !(s.ad.trimmed() + s.soyad.trimmed()).isEmpty();
  return Numaralama::Kimlikle(
      {Cakisma::KisiYap(s.perNo, donem.Ay, s.tcKimlikNo, adli ? s.ad : s.adSoyad, adli ? s.soyad : QString())});
}

// Removes all rows of the person in the month, duplicates included. It opens no unit of work
// itself; callers run it inside theirs, so that the old row comes back if the insert fails.
void sil(const Donem& donem, qint32 perNo) {
  donem.BordroDb.execute(QStringLiteral("DELETE FROM Personel_FazlaMesai WHERE Per_Ay = ? AND Per_No = ?"),
                         {donem.Ay, perNo});
}

// `oranlar`: the premium rates the row was paid by (none for a row stored as it stands).
void ekle(const Donem& donem, const FazlaMesaiSatiri& s, const Para& damgaOrani, int yil,
          const std::optional<Odenen::PrimOranlari>& oranlar) {
  const auto m = [](const Para& p) { return FazlaMesaiMetni(p); };
  const auto para = [](const Para& p) { return p.isZero() ? QVariant() : QVariant::fromValue(p); };
  // The pension share has two homes: the SSK columns before 2015, the YaslilikPrimi columns from
  // 2015 on. The pair not used by the year is written as null, so the amount stands in the row
  // once.
  const bool eski = yil < 2015;
  // The values are bound by position and must follow the column list of the INSERT: 22 fixed ones,
  // then the rate columns.
  mvx::db::Params p{s.perNo, donem.Ay, s.saat > 0 ? QVariant(s.saat) : QVariant(), m(s.saatUcreti), m(s.brut),
                    eski ? m(s.devletYaslilik()) : QVariant(), m(s.tahakkuk), m(s.matrah), m(s.gelirVergisi), m(s.damga),
                    eski ? m(s.kisiYaslilik()) : QVariant(), m(s.kesinti), m(s.net), eski ? QVariant() : para(s.devletYaslilik()),
                    para(s.saglikDevlet), para(s.kisaVadeliDevlet), eski ? QVariant() : para(s.kisiYaslilik()),
                    para(s.saglikKisi), QVariant::fromValue(damgaOrani), para(s.istisnaMatrahi), para(s.istisnaVergisi),
                    para(s.damgaIstisnasi)};
  // Without rates the list holds one null for each rate column, so the column list and the
  // placeholders still agree in number.
  const QVariantList oranDegerleri =
      oranlar ? Odenen::PrimOraniDegerleri(*oranlar) : QVariantList(Odenen::PrimOraniSutunlari().size());
  for (const QVariant& o : oranDegerleri) p.add(o);
  donem.BordroDb.execute(
      QStringLiteral("INSERT INTO Personel_FazlaMesai (Per_No, Per_Ay, toplamSaat, saatUcreti, toplamUcret, SSKDevlet, "
                     "tahToplami, vergiMatrahi, gelirVergisi, damgaVergisi, SSKKisi, toplamKesinti, eleGecen, "
                     "YaslilikPrimiDevlet, SaglikPrimiDevlet, KisaVadeliDevlet, YaslilikPrimiKisi, SaglikPrimiKisi, "
                     "DamgaVergisiOrani, AsgariVergiIstisnasi, AsgariVergiIstisnasi_GV, AsgariDamgaIstisnasi, %1) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?%2)")
          .arg(Odenen::PrimOraniSutunListesi(), QStringLiteral(", ?").repeated(int(oranDegerleri.size()))),
      p);
}

// Empties the results only. Wage, hours, tick and the person's data stay, so the row can be
// calculated again.
void sonuclariSifirla(FazlaMesaiSatiri& s) {
  s.brut = s.sskDevlet = s.yaslilikDevlet = s.saglikDevlet = s.kisaVadeliDevlet = s.tahakkuk = s.kesinti = s.net =
      s.matrah = s.gelirVergisi = s.damga = s.sskKisi = s.yaslilikKisi = s.saglikKisi = s.istisnaMatrahi =
          s.istisnaVergisi = s.damgaIstisnasi = Para();
}

}  // namespace

namespace {

// Works on a copy and hands it back after the commit, so when the delete, the calculation or the
// insert throws, the caller's row still shows what it held before. A person with 0 hours ends
// without a stored row: the old one is deleted and no new one is inserted.
void kisiyiHesaplaKaydet(const Donem& donem, FazlaMesaiSatiri& s, const FazlaMesaiSabitleri& k,
                         const Hesaplama::YazilanOran& damgaOrani, const FazlaMesaiKisiDurumu& d) {
  Numaralama::KisiBirimi is(donem.BordroDb, kimlik(donem, s));
  sil(donem, s.perNo);
  FazlaMesaiSatiri yeni = s;
  FazlaMesaiHesapla(yeni, k, damgaOrani, d);
  if (yeni.saat == 0) sonuclariSifirla(yeni);
  if (yeni.saat > 0) ekle(donem, yeni, damgaOrani, k.yil, k.oranlar);
  is.commit();
  s = yeni;
}

}  // namespace

// For a single person, whose state is read just for him. `k` is taken as already checked with
// DilimYokMesaji; the check made by FazlaMesaileriHesapla is not repeated here.
void FazlaMesaiKisiHesapla(const Donem& donem, FazlaMesaiSatiri& s, const FazlaMesaiSabitleri& k,
                           const Hesaplama::YazilanOran& damgaOrani) {
  kisiyiHesaplaKaydet(donem, s, k, damgaOrani, FazlaMesaiKisiDurumuOku(donem, s.perNo));
}

// Stores a row whose shares were edited by hand: gross, premiums and stamp duty are kept, and only
// base, tax and totals are worked out again.
void FazlaMesaiPayiKaydet(const Donem& donem, FazlaMesaiSatiri& s, const FazlaMesaiSabitleri& k,
                          const Hesaplama::YazilanOran& damgaOrani) {
  Numaralama::KisiBirimi is(donem.BordroDb, kimlik(donem, s));
  sil(donem, s.perNo);
  FazlaMesaiSatiri yeni = s;
  // The state is read after the person's row was deleted. This does not change the result, because
  // the options leave out this month's overtime in either case.
  FazlaMesaiPayDuzenlendi(yeni, k, FazlaMesaiKisiDurumuOku(donem, s.perNo));
  if (yeni.saat > 0) ekle(donem, yeni, damgaOrani, k.yil, k.oranlar);
  is.commit();
  s = yeni;
}

qint64 FazlaMesaiKayitSayisi(const Donem& donem) {
  return donem.BordroDb.lookup(QStringLiteral("SELECT COUNT(*) FROM Personel_FazlaMesai WHERE Per_Ay = ?"), {donem.Ay})
      .toLongLong();
}

// Only the row with the lowest rowid is asked, so other rows of the month stored with a different
// rate do not count.
Para FazlaMesaiDamgaOrani(const Donem& donem) {
  return MGenel::NullToCurrency(donem.BordroDb.lookup(
      QStringLiteral("SELECT DamgaVergisiOrani FROM Personel_FazlaMesai WHERE Per_Ay = ? ORDER BY rowid LIMIT 1"),
      {donem.Ay}));
}

// Adds up the ticked rows only. G is the gross without the employer shares while K contains them,
// so N is not G less K: gross 1000 with employer shares 200 and deductions 478 gives a net of 722,
// which is 1000 + 200 - 478.
FisToplamlari FazlaMesaiFisToplamlari(const QList<FazlaMesaiSatiri>& satirlar) {
  FisToplamlari f;
  for (const FazlaMesaiSatiri& s : satirlar) {
    if (!s.secili) continue;
    f.G += s.brut;
    f.K += s.kesinti;
    f.N += s.net;
    f.B += s.gelirVergisi;
    f.S += s.damga;
    f.EP += s.devletYaslilik();
    f.EH += s.saglikDevlet;
    f.ES += s.kisaVadeliDevlet;
    f.WP += s.kisiYaslilik();
    f.WH += s.saglikKisi;
  }
  return f;
}

// Calculates every row it is given; the tick is not looked at here. A person whose write fails
// goes into the returned list and the run continues with the next one.
QList<KisiHatasi> FazlaMesaileriHesapla(const Donem& donem, QList<FazlaMesaiSatiri>& satirlar,
                                        const FazlaMesaiSabitleri& k, const Hesaplama::YazilanOran& damgaOrani,
                                        bool kaydet) {
  // Thrown before the transaction is opened, so a month that cannot be calculated leaves the
  // stored rows and the list untouched.
  if (const QString m = DilimYokMesaji(donem, k); !m.isEmpty())
    throw IsHatasi(m, QStringLiteral("Frm_4CFazlaMesaiHesaplama:cmdHesapla_Click"));
  QList<KisiHatasi> hatalar;
  // One transaction for the run; each person's unit of work is a savepoint inside it, rolled back
  // alone when his write fails.
  std::optional<mvx::db::UnitOfWork> dis;
  if (kaydet) dis.emplace(donem.BordroDb);
  // Each person's base and used allowance depend on other results and his own earlier months
  // only, never on what the run writes for the others: read once for every person.
  const FazlaMesaiAyDurumu ay = FazlaMesaiAyDurumuOku(donem);
  for (FazlaMesaiSatiri& s : satirlar) {
    if (kaydet) {
      KisiyiYaz(hatalar, s.perNo, s.adSoyad, [&] { kisiyiHesaplaKaydet(donem, s, k, damgaOrani, ay.kisi(s.perNo)); });
    } else {
      // Without the write right: on the stored state, computed as the run would store it.
      FazlaMesaiHesapla(s, k, damgaOrani, ay.kisi(s.perNo));
      // Repeats the clearing done in kisiyiHesaplaKaydet, so the screen shows the same amounts
      // whether or not the run stores them.
      if (s.saat == 0) sonuclariSifirla(s);
    }
  }
  // The savepoints of the single persons become final only here; an exception that leaves the loop
  // discards the writes of the whole run.
  if (dis) dis->commit();
  return hatalar;
}

namespace {
// Writes the amounts exactly as they stand in the row, without calculating. The rate columns stay
// null, and a row with 0 hours is only deleted.
void satiriKaydet(const Donem& donem, const FazlaMesaiSatiri& s, const Para& damgaOrani, int yil) {
  Numaralama::KisiBirimi is(donem.BordroDb, kimlik(donem, s));
  sil(donem, s.perNo);
  if (s.saat > 0) ekle(donem, s, damgaOrani, yil, std::nullopt);
  is.commit();
}
}  // namespace

void FazlaMesaiKaydet(const Donem& donem, const FazlaMesaiSatiri& s, const Hesaplama::YazilanOran& damgaOrani, int yil) {
  satiriKaydet(donem, s, damgaOrani, yil);
}

// Cancelling does not remove the overtime entry: the row is stored again with wage and hours but
// empty amounts. A person with 0 hours does lose his stored row.
QList<KisiHatasi> FazlaMesaiIptal(const Donem& donem, QList<FazlaMesaiSatiri>& satirlar, const Para& damgaOrani) {
  QList<KisiHatasi> hatalar;
  mvx::db::UnitOfWork dis(donem.BordroDb);
  for (FazlaMesaiSatiri& s : satirlar) {
    FazlaMesaiSatiri yeni = s;
    sonuclariSifirla(yeni);
    // The row keeps its wage and hours only: no amount is stored, so the rate is kept as typed.
    if (KisiyiYaz(hatalar, s.perNo, s.adSoyad, [&] { satiriKaydet(donem, yeni, damgaOrani, donem.yil()); }))
      s = yeni;
  }
  dis.commit();
  return hatalar;
}

// The texts stand in column order and have to match the array in FazlaMesaiSatiriniYaz entry by
// entry, and their number has to match kFazlaMesaiSutunSayisi, by which the grid is filled.
const QStringList& FazlaMesaiBasliklari() {
  static const QStringList b{
      QStringLiteral(" "), QStringLiteral("Personel Adı Soyadı"), QStringLiteral(" "), QStringLiteral("Saat Ücreti"),
      QStringLiteral("Fazla Mesai Saati"), QStringLiteral("Ücret Toplamı"),
      QStringLiteral("Yaşlılık Malüllük Emeklilik Kurum"), QStringLiteral("Sağlık Primi Kurum"),
      QStringLiteral("Kısa Vadeli Sigorta Kolları"), QStringLiteral("Gelir Toplamı"), QStringLiteral("Kesinti Toplamı"),
      QStringLiteral("Net Ele Geçen"), QStringLiteral("Vergi Matrahı"), QStringLiteral("Gelir Vergisi"),
      QStringLiteral("Damga Vergisi"), QStringLiteral("Yaşlılık Malüllük Emeklilik Kurum"),
      QStringLiteral("Sağlık Primi Kurum"), QStringLiteral("Kısa Vadeli Sigorta Kolları"),
      QStringLiteral("Yaşlılık Malüllük Emeklilik Kişi"), QStringLiteral("Sağlık Primi Kişi"),
      QStringLiteral("Sakatlik Derecesi"), QStringLiteral("TC Kİmlik No"), QStringLiteral("Görevi"),
      QStringLiteral("Banka Hesap No"), QStringLiteral("Personel Adı"), QStringLiteral("Personel Soyadı"),
      QStringLiteral("Personel İlk Soyadı"), QStringLiteral("Vazife harp malul")};
  return b;
}

void FazlaMesaiSatiriniYaz(const FazlaMesaiSatiri& s, Sheet& g, int r) {
  // The three employer shares appear twice, in columns 7 to 9 as income and in 16 to 18 as
  // deductions. Hours are padded to three digits, so 7 is shown as 007, and 0 hours leave the cell
  // empty.
  QString m[kFazlaMesaiSutunSayisi] = {
      QString::number(s.perNo), s.adSoyad, s.secili ? QStringLiteral("1") : QStringLiteral("0"),
      TutarMetni(s.saatUcreti), s.saat > 0 ? QStringLiteral("%1").arg(s.saat, 3, 10, QLatin1Char('0')) : QString(), TutarMetni(s.brut),
      TutarMetni(s.devletYaslilik()), TutarMetni(s.saglikDevlet), TutarMetni(s.kisaVadeliDevlet),
      TutarMetni(s.tahakkuk), TutarMetni(s.kesinti), TutarMetni(s.net), TutarMetni(s.matrah),
      TutarMetni(s.gelirVergisi), TutarMetni(s.damga), TutarMetni(s.devletYaslilik()), TutarMetni(s.saglikDevlet),
      TutarMetni(s.kisaVadeliDevlet), TutarMetni(s.kisiYaslilik()), TutarMetni(s.saglikKisi), s.sakatlik,
      s.tcKimlikNo, s.gorev, s.bankaHesapNo, s.ad, s.soyad, s.ilkSoyad, QString::number(s.vazifeHarpMalulu)};
  g.takeTexts(r, 1, std::span<QString>(m, kFazlaMesaiSutunSayisi));
}

// Row 0 holds the headers, so the person at list index i stands in grid row i + 1. Rows and
// columns are sized before any text is set.
void FazlaMesaiIzgarasiniDoldur(const QList<FazlaMesaiSatiri>& satirlar, Sheet& g) {
  g.setMaxCols(kFazlaMesaiSutunSayisi);
  g.setMaxRows(int(satirlar.size()));
  const QStringList& b = FazlaMesaiBasliklari();
  for (int c = 1; c <= kFazlaMesaiSutunSayisi; ++c) g.setText(0, c, b[c - 1]);
  for (int i = 0; i < satirlar.size(); ++i) FazlaMesaiSatiriniYaz(satirlar[i], g, i + 1);
}

}  // namespace Odeme
