#pragma once
// What the personnel screens and documents use of the salary engine's shared helpers, in one
// place: the indicator look-ups, the code lists and captions, the cumulative income-tax base and
// the per-person lookups. Each takes the working period it works on.

#include <QString>
#include <QStringList>

#include "common/Donem.h"
#include "platform/money/Para.h"

namespace Personel::Motor {

// The indicator of a grade and step in the month's indicator table ('NORMAL1'); 0 when there is
// none. A database error throws IsHatasi of routine "General:Gosterge_Bul".
int Gosterge(const Donem& donem, int derece, int kademe);
// The additional-indicator points of a grade and duty title (allowance row 1 of the month's
// title allowances; the title compared trimmed); 0 for an empty title, grade 0 or no row.
// A database error throws IsHatasi of routine "General:Gosterge_Bul".
int EkGosterge(const Donem& donem, int derece, const QString& unvan);
// The month's switch "the pension additional indicator from the actual grade"; false without a
// constants row.
bool EmekliEkGostergeFiiliDereceden(const Donem& donem);

// The nine process-code captions "01-İşe İlk Başlama" .. "09-Bilgi Girişi/Değişiklikler"
// (positions 1..9; the position is the code).
const QStringList& IslemKodlari();
// The list position for a stored Per_Kadro_Durumu: 0 for an empty text, 6 / 4 / 5 for the older
// captions "A (Açıkta)" / "İ (İzinli)" / "S (Asker)", the position of the caption equal to the
// text, else 0 (the caller keeps such a text as it is).
int KadroDurumuIndexBul(const QString& saklanan);

// The entitlement captions of the relatives' health cards: code 20 "Kendisi" .. 44 "Şehit";
// empty for 0 and any other code. The codes in list order.
QString YararlanmaNedeniAdi(int kod);
int YararlanmaNedeniKodu(const QString& baslik);
const QList<int>& YararlanmaNedeniKodlari();

// The caption of a promotion-kind letter ("K" -> "K (Kıdem Terfisi)") and the letter of a caption;
// empty for anything else.
QString TerfiTuruAciklama(const QString& metin);
// The month's switch "show the persons due a promotion" (Sb_Terfi_Per_Goster); false without a row.
bool TerfiPersonelGosterAl(const Donem& donem);
// The month's switch "automatic seniority promotion" (Sb_Otomatik_Kidem_Terfisi).
bool OtomatikKidemTerfisi(const Donem& donem);
// True when the insurance month runs from the 15th to the 14th (Sb_SSKAylikHesapla off).
bool SSK15_14Donemi(const Donem& donem);

// The person's cumulative income-tax base of the year from the result tables, up to and including
// month `ay` with `dahil`, up to the month before it otherwise (months above 12 count as 12),
// with the extra bases entered on the person.
Para KumulatifMatrahBul(const Donem& donem, int siraNo, int ay, bool dahil);

// The special-service points (allowance row 4) and the education-allowance rate (row 3) of the
// person's title and grade in a month; 0 when missing.
double OzelHizmetPuani(const Donem& donem, int siraNo, int ay);
double EgitimTazminatOrani(const Donem& donem, int siraNo, int ay);

// The branch code of the institution's first bank (Sabit_BankaBilgileri, the branch table's
// code when it has one); empty when none is stored.
QString BankaSubeKodu(const Donem& donem);

// Creates the union definitions of the shared database from the union names the payroll
// database's persons carry, when the definitions are empty. Nothing when the table is missing.
void SendikaBilgileriOlustur(const Donem& donem);
// The union names in list order; empty when the table is missing.
QStringList SendikaAdlari(const Donem& donem);
// The names of the other deductions 1..10 of the period's month (Sabit_Diger_Kesinti_Isimleri),
// trimmed: entry k-1 is deduction k's name, a null text where the month has none for it. Always
// ten entries.
QStringList DigerKesintiAdlari(const Donem& donem);

}  // namespace Personel::Motor
