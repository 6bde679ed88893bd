#pragma once
// The overtime of temporary (4/C) staff: hours times an hourly wage, with the SGK premiums of
// employer and employee (before 2015 the single SSK shares), stamp duty and income tax, stored in
// `Personel_FazlaMesai`, one row per person and month.
//
// The stored amounts stay in the form other parts of the program read: text in the regional form
// without grouping ("1234,56"), a zero amount stored empty (Null), a negative amount with its
// sign. Each person's delete and insert is one unit of work, the delete before the calculation
// included, so the cumulative base never counts the month's overtime twice and a failing person
// keeps his old row.
//
// The income tax walks every bracket of the month (the open top bracket included) with the
// engine's routine; a month without brackets refuses the calculation.

#include <QHash>
#include <QList>
#include <QString>

#include "common/Donem.h"
#include "common/OdenenOranlar.h"
#include "engine/AySabitleri.h"
#include "engine/Rakamlar.h"
#include "engine/OdemeRakamlari.h"
#include "payments/NakitFisiSatirlari.h"
#include "platform/grid/Sheet.h"
#include "platform/money/Para.h"

namespace Odeme {

struct KisiHatasi;

// The payment as a refusal names it.
inline const QString kFazlaMesaiIsi = QStringLiteral("fazla mesai hesabı");

// The month's constants of the calculation, taken from the gate of every payment
// (Hesaplama::AyinRakamlari); a month the gate refuses holds its refusal and nothing else.
struct FazlaMesaiSabitleri {
  int yil = 0;
  QString red;  // the gate's refusal; the calculation refuses with it
  // The month's figures, each judged as it is read: the disability deductions are read for a
  // person of that degree only. Empty (judging nothing) for a month put together by hand.
  Hesaplama::Rakamlar rakamlar;
  bool matrahtan = false;  // Sb_SGKMatrahtanHesapla
  double normalSskDevlet = 0, normalSskKisi = 0;
  float yaslilikDevlet = 0, saglikDevlet = 0, yaslilikKisi = 0, saglikKisi = 0, kisaVadeliDevlet = 0;
  Hesaplama::VergiDilimleri dilimler;
  // The month's minimum-wage exemptions (from February 2022, calendar months): the exempt base
  // (Sb_SGKAsgariUcret), the minimum wage's exempt base of the year before the month and the gross
  // minimum wage (Sb_AsgariUcretBrutTutar) of the stamp exemption. No exemption when `istisna` is off.
  bool istisna = false;
  Para asgariMatrah, asgariOnceki, asgariBrut;
  // The month's premium rates, kept on every row the calculation stores: what it was paid by.
  Odenen::PrimOranlari oranlar;
};
FazlaMesaiSabitleri FazlaMesaiSabitOku(const Donem& donem);

// One person's row: inputs, results and what the list read.
struct FazlaMesaiSatiri {
  qint32 perNo = 0;
  QString adSoyad;
  bool secili = true;
  Para saatUcreti;
  qint64 saat = 0;
  Para brut, sskDevlet, yaslilikDevlet, saglikDevlet, kisaVadeliDevlet, tahakkuk, kesinti, net, matrah,
      gelirVergisi, damga, sskKisi, yaslilikKisi, saglikKisi;
  // The minimum-wage exemptions taken: the exempt base, the income tax it saved, the stamp base.
  Para istisnaMatrahi, istisnaVergisi, damgaIstisnasi;
  QString sakatlik, tcKimlikNo, gorev, bankaHesapNo, ad, soyad, ilkSoyad;
  int vazifeHarpMalulu = 0;

  Para devletYaslilik() const { return sskDevlet + yaslilikDevlet; }  // column 7
  Para kisiYaslilik() const { return sskKisi + yaslilikKisi; }        // column 19
};

// Hours typed: read as an amount and taken to a whole number, half to even (12,5 gives 12,
// 13,5 gives 14); nullopt for a text that is no number. The limit (a whole number text) cuts them;
// an empty or 0 limit means no limit.
std::optional<qint64> SaatOku(const QString& metin);
qint64 SaatSiniriUygula(qint64 saat, const QString& sinir);

// What the person's other pay of the month took and the base before this payment.
struct FazlaMesaiKisiDurumu {
  Para kullanilanSakatlik;  // disability allowance used by the month's other results
  Para oncekiKumulatif;     // the cumulative base of the year, this month's overtime left out
  Para kullanilanIstisna;   // minimum-wage exempt income-tax base used by the month's other results
  Para kullanilanIstisnaVergisi;  // the income tax that exemption saved them
  Para kullanilanDamgaIstisnasi;  // minimum-wage stamp-tax exemption used by them
};

// The income tax of the row's base; the base is lowered by the open disability allowance first.
// Overtime is wage income of the month: it takes what the month's other results left of the
// minimum-wage income-tax exemption (the rule of every wage payment, AsgariUcretIstisnasi.h).
Para FazlaMesaiGelirVergisi(FazlaMesaiSatiri& s, const FazlaMesaiSabitleri& k, const FazlaMesaiKisiDurumu& d);
// Accrual, deductions and net.
void FazlaMesaiToplamlar(FazlaMesaiSatiri& s);
// Premiums, stamp duty (on the gross less what the month's other results left of the gross minimum
// wage), tax base, income tax and totals of the row's gross.
void FazlaMesaiPrimVergi(FazlaMesaiSatiri& s, const FazlaMesaiSabitleri& k, const Para& damgaOrani,
                         const FazlaMesaiKisiDurumu& d);
// The whole row from its wage and hours.
void FazlaMesaiHesapla(FazlaMesaiSatiri& s, const FazlaMesaiSabitleri& k, const Para& damgaOrani,
                       const FazlaMesaiKisiDurumu& d);
// After a hand edit of an employee share: the tax base, income tax and totals again.
void FazlaMesaiPayDuzenlendi(FazlaMesaiSatiri& s, const FazlaMesaiSabitleri& k, const FazlaMesaiKisiDurumu& d);

// The stored text of an amount: "1234,56", a negative keeping its sign; Null for 0.
QVariant FazlaMesaiMetni(const Para& p);

// The persons of kind 7 of the active month with their stored row.
QList<FazlaMesaiSatiri> FazlaMesaiPersonelYukle(const Donem& donem);
// The person's other results of the month (his stored overtime rows of the month left out).
FazlaMesaiKisiDurumu FazlaMesaiKisiDurumuOku(const Donem& donem, qint32 perNo);
// The same of every person, read with one query per table for a run over the month.
struct FazlaMesaiAyDurumu {
  QHash<qint32, FazlaMesaiKisiDurumu> kisiler;
  FazlaMesaiKisiDurumu kisi(qint32 perNo) const;  // nothing used, no base: for a person without results
};
FazlaMesaiAyDurumu FazlaMesaiAyDurumuOku(const Donem& donem);

// The month's refusal when it has no brackets; empty when it has them.
QString DilimYokMesaji(const Donem& donem, const FazlaMesaiSabitleri& k);

// One person in one unit of work: his stored row deleted, the row computed on the base without
// it, and stored again when it has hours.
void FazlaMesaiKisiHesapla(const Donem& donem, FazlaMesaiSatiri& s, const FazlaMesaiSabitleri& k,
                           const Hesaplama::YazilanOran& damgaOrani);
// A hand edit of an employee share, stored: in one unit of work the row is deleted, its tax base,
// income tax and totals made again on the base without it, and stored again.
void FazlaMesaiPayiKaydet(const Donem& donem, FazlaMesaiSatiri& s, const FazlaMesaiSabitleri& k,
                          const Hesaplama::YazilanOran& damgaOrani);
// The month's stored rows (asked before they are replaced).
qint64 FazlaMesaiKayitSayisi(const Donem& donem);
// The stamp rate of the month's first stored row (0 when none).
Para FazlaMesaiDamgaOrani(const Donem& donem);
// The voucher sums over the ticked rows (B the income tax).
FisToplamlari FazlaMesaiFisToplamlari(const QList<FazlaMesaiSatiri>& satirlar);

// "Hesapla": every row, ticked or not; a failing person is listed and the loop goes on. With
// `kaydet` false the rows are computed on the stored state and nothing is written. Throws IsHatasi
// when the month has no brackets. What computes and stores a row takes the stamp rate typed on the
// screen only as judged (Hesaplama::YazilanDamgaOrani: empty or 0 is refused by name).
QList<KisiHatasi> FazlaMesaileriHesapla(const Donem& donem, QList<FazlaMesaiSatiri>& satirlar,
                                        const FazlaMesaiSabitleri& k, const Hesaplama::YazilanOran& damgaOrani,
                                        bool kaydet);
// The row stored as it stands (after a hand edit): replaced, or deleted when it has no hours. It
// keeps no premium rates: a document prints what such a row holds as paid.
void FazlaMesaiKaydet(const Donem& donem, const FazlaMesaiSatiri& s, const Hesaplama::YazilanOran& damgaOrani,
                      int yil);
// "Hesapları İptal Et": each row keeps its wage and hours only (every amount emptied) and is
// stored so; rows without hours are deleted.
QList<KisiHatasi> FazlaMesaiIptal(const Donem& donem, QList<FazlaMesaiSatiri>& satirlar, const Para& damgaOrani);

// The screen's grid columns.
enum FazlaMesaiSutunu {
  fmNo = 1, fmAdSoyad, fmSecim, fmSaatUcreti, fmSaat, fmBrut, fmYaslilikDevlet, fmSaglikDevlet, fmKisaVadeliDevlet,
  fmTahakkuk, fmKesinti, fmNet, fmMatrah, fmGelirVergisi, fmDamga, fmYaslilikDevletK, fmSaglikDevletK,
  fmKisaVadeliDevletK, fmYaslilikKisi, fmSaglikKisi, fmSakatlik, fmTcKimlikNo, fmGorev, fmBankaHesapNo, fmAd,
  fmSoyad, fmIlkSoyad, fmVazifeHarpMalulu, kFazlaMesaiSutunSayisi = fmVazifeHarpMalulu
};
const QStringList& FazlaMesaiBasliklari();
void FazlaMesaiSatiriniYaz(const FazlaMesaiSatiri& s, mvx::grid::Sheet& g, int r);
void FazlaMesaiIzgarasiniDoldur(const QList<FazlaMesaiSatiri>& satirlar, mvx::grid::Sheet& g);

}  // namespace Odeme
