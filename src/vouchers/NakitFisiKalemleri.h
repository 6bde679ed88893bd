#pragma once
// The 72 line items of a cash voucher: the item a voucher line carries says which total of the
// calculation the line shows and on which side (debit or credit). A definition line stores the
// item's number (bytKalemNo, 1..72; 0 for a line without an item); the lines grid offers the
// items in this fixed order after a blank entry.

#include <QString>
#include <QStringList>

namespace NakitFisi {

inline constexpr int kKalemSayisi = 72;  // items 1..72
inline constexpr int kSatirSayisi = 72;  // every definition has lines 1..72

// Items the program treats by number.
enum Kalem : int {
  kBosKalem = 0,
  kMaasVeKarsiliklar = 1,
  kSosyalYardimlar = 2,
  kTazminatVeOduller = 3,
  kTahakkukToplami = 4,
  kEkDersUcretleri = 5,
  kGelirVergisiTevkifati = 6,
  kGelirVergisi = 7,
  kDamgaVergisi = 8,
  kLojmanKirasi = 9,
  kButceGelirleri = 10,
  kKefalet = 14,
  kSendika = 16,
  kBireyselEmeklilik = 18,
  kAdiEmanetler = 20,
  kEmekliSahis = 21,
  kEmekliDevlet = 22,
  kYuzde25GirisDevlet = 23,
  kEmekliKesenekleri = 27,
  kTahakkukToplamlari = 29,
  kLojmanKirasiYansitma = 42,
  kSgkKurumToplamiBorc = 68,
  kSgkKurumToplamiAlacak = 69,
  kSgkKisiToplami = 70,
  kTabanAyligi = 71,
  kTabanAyligiYansitma = 72,
};

// "Maaş ve Karşılıklar" .. "Taban Aylığı (Yansıtma)", items 1..72 in order.
const QStringList& KalemAdlari();
// The caption of item `kalem`; an empty text for 0 and any number outside 1..72.
QString KalemAdi(int kalem);
// The item of a caption (exact text); 0 when none has it.
int KalemNo(const QString& ad);

enum class Taraf { Borc, Alacak };
// The side item `kalem` carries its amount on (item 4 and the items printed on both sides are
// treated by the line writer itself).
Taraf KalemTarafi(int kalem);

// A reflection item: it carries its amount only when the reflection accounts are printed
// ("Yansıtma hesaplarını yazdır."), the text "0" otherwise (item 42: nothing).
bool YansitmaKalemi(int kalem);

// A social-security item that the insured vouchers recompute from the premium base when the
// month asks for it: every year (items 21, 22, 32, 39, 45, 46, 50 to 53, 63, 64), or from 2015 on
// only (58 to 61, 65 to 67).
bool MatrahtanHesaplananKalem(int kalem, int yil);

}  // namespace NakitFisi
