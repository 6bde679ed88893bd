#pragma once
// The running totals of one cash-voucher calculation, and how one pay source's sums are added
// into them.
//
// A calculation makes a new clsGenelNakitFisi, asks a builder (NakitFisiKaynaklari.h) for the
// sums of each ticked pay source, adds each with ToplamlariGuncelle and then turns the totals
// into voucher lines (NakitFisiHesabi.h). A builder's result has the same 76 names, so the row
// of a source is a clsGenelNakitFisi too; its work values dblArtisDevletMaas and
// dblArtisPersonelMaas carry the entry increase of persons promoted within the monthly salary
// (0 for every other source).
//
// Amounts are exact four-decimal values (Para); every value of a row passes the two-decimal
// rounding of the plain amount format before it is added (half away from zero).

#include "platform/money/Para.h"

struct clsGenelNakitFisi {
  Para dblMaasVeKarsiliklar;             // 1 salaries and equivalents
  Para dblSosyalYardimlar;               // 2 family, child, lodging, relocation
  Para dblTazminatVeOduller;             // 3 compensations and bonuses
  Para dblTahakkukToplami;               // 4 accrual (gross) subtotal
  Para dblEkDersUcretleri;               // 5 extra-lesson pay
  Para dblGelirVergisiTevkifati;         // 6 minimum living allowance paid with the pay
  Para dblGelirVergisi;                  // 7
  Para dblDamgaVergisi;                  // 8
  Para dblLojmanKirasi;                  // 9
  Para dblButceGelirleri;                // 10 budget revenues subtotal
  Para dblIcra;                          // 11
  Para dblNafaka;                        // 12
  Para dblIlksan;                        // 13
  Para dblKefalet;                       // 14
  Para dblOyak;                          // 15
  Para dblSendika;                       // 16
  Para dblDisiplin;                      // 17
  Para dblBireyselEmeklilikKesintisi;    // 18
  Para dblDigerKesintiler;               // 19
  Para dblAdiEmanetler;                  // 20 ordinary deposits subtotal
  Para dblInzibatiParaCezasi;            // 21
  Para dblEmKesPersonel;                 // 22
  Para dblEmKesDevlet;                   // 23
  Para dblYuzde25GirisDevlet;            // 24
  Para dblArtisDevletMaas;               // 25 work value of the monthly builder
  Para dblArtisPersonelMaas;             // 26 work value of the monthly builder
  Para dblYuzde25GirisPersonel;          // 27
  Para dblIkraz;                         // 28
  Para dblAskerlikBorcu;                 // 29
  Para dblEmekliKesenekleri;             // 30 pension contributions subtotal
  Para dblOdenecekCeklerHesabi;          // 31 cheques payable (net pay)
  Para dblTahakkukToplamlari;            // 32 accrual totals before reflection
  Para dblGiderYansitma;                 // 33
  Para dblGelirYansitma;                 // 34
  Para dblEmKesDevletBorc;               // 35
  Para dblEmDevBorc;                     // 36
  Para dblIssizDevBorc;                  // 37
  Para dblYuzde100ArtisDevlet;           // 38
  Para dblYuzde100ArtisPersonel;         // 39
  Para dblMaasVeKarsiliklarYansitma;     // 40
  Para dblSosyalYardimlarYansitma;       // 41
  Para dblTazminatVeOdullerYansitma;     // 42
  Para dblEkDersUcretleriYansitma;       // 43
  Para dblEmKesDevletBorcYansitma;       // 44
  Para dblGelirVergisiYansitma;          // 45
  Para dblDamgaVergisiYansitma;          // 46
  Para dblLojmanKirasiYansitma;          // 47
  Para dblGelirVergisiTevkifatiYansıtma;  // 48
  Para dblGelirYansıtmaOgi;              // 49
  Para dblVergiResimVeHarc;              // 50
  Para dblVergiResimVeHarcYansıtma;      // 51
  Para dblOIV;                           // 52
  Para dblEKP;                           // 53
  Para dblIssizlikSigortasi;             // 54
  Para dblSskDevletBorcYansitma;         // 55
  Para dblIssizDevBorcYansitma;          // 56
  Para dblSigortaPrimi;                  // 57
  Para dblSendikaYardimi;                // 58
  Para dblSendikaYardimiYansitma;        // 59
  Para dblSaglikPrimiKisi;               // 60
  Para dblSaglikPrimiDevlet;             // 61 credit side
  Para dblSaglikPrimiDevletBorc;         // 62 debit side
  Para dblSaglikPrimiDevletBorcYansıtma;  // 63
  Para dblKisaVadeliDevletBorc;          // 64
  Para dblKisaVadeliDevletBorcYansıtma;  // 65
  Para dblKisaVadeliDevlet;              // 66
  Para dblSGKKurumToplamiBorc;           // 67
  Para dblSGKKurumToplamiAlacak;         // 68 always equal to 67
  Para dblSGKKisiToplami;                // 69
  Para dblTedaviKatilimPayi;             // 70
  Para dblIssizlikDevletA;               // 71
  Para dblIssizlikKisi;                  // 72
  Para dblSSKMatrah;                     // 73 premium base
  Para dblSSKMatrahEmekli;               // 74 premium base of retired insured staff (kinds 3, 6)
  Para dblTabanAylıgi;                   // 75
  Para dblTabanAylıgiYansitma;           // 76

  // Work value of a source's row: the state's pension and old-age premium share of every person
  // (the short-term share with it when that shows under old age), the institution total's part.
  // The debit items split it by kind: civil servants' on "Em.Kes.Devlet (Borç)", the insured's on
  // "Emekli Devlet Borç(SSK)".
  Para dblSgkDevletPayi;
  // Work value: the premium base of the persons who pay the unemployment premium (those of a kind
  // declared without it left out); an insured voucher recomputes its unemployment lines from it.
  Para dblIssizlikMatrah;

  bool operator==(const clsGenelNakitFisi&) const = default;
};

// What ToplamlariGuncelle reads besides the row: the voucher's options and kind, and the
// amounts that do not come from a row.
struct ToplamSecenekleri {
  bool araToplamlar = false;         // "Ara toplamları yazdır."
  bool agiGelirVergisine = false;    // "AGİ GELİR VERGİSİNE İLAVE EDİLSİN"
  bool yansitmaOncesiToplam = false; // "Yansıtma öncesi toplamı yazdır."
  bool yansitma = false;             // "Yansıtma hesaplarını yazdır."
  bool kisaVadeliYaslilikta = false; // "SGK Kısa Vadeli(Borç) Yaşlılıkta Çıksın"
  int bytSSK = 0;                    // voucher kind 0..3
  // The stamp duty of persons whose promotion net is negative, when the promotion run is the
  // only run ticked (0 otherwise).
  Para negatifTerfiDamgaToplami;
};

// Adds the sums of one pay source (`rstMove`) into the totals (`clsMove`), in the fixed order of
// the steps the voucher's arithmetic has always followed: each value rounded to two decimals,
// the subtotals only with "Ara toplamları yazdır.", the reflection totals only with "Yansıtma
// hesaplarını yazdır.", the entry increase of persons promoted within the salary moved from the
// 25 % lines to the 100 % lines by the row's work values. The special transaction tax and the
// education contribution of a month are legacy values that are always 0: the voucher adds none.
void ToplamlariGuncelle(clsGenelNakitFisi& clsMove, const clsGenelNakitFisi& rstMove, const ToplamSecenekleri& s);
