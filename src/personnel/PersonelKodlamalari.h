#pragma once
// The packed columns of the personnel month record and its derived columns: how a value the
// screens show becomes the stored text and back.
//
//   Per_Ev_Adres          three address lines of 30 characters: line 1 and line 2 filled with blanks
//                         to 30, line 3 as typed; readers take characters 1-30, 31-60, 61-90 trimmed
//   Per_YabanciDil_Gosterge(2..6)  the first two characters of the level caption ("B " for
//                         "B  düzeyi"), empty for none
//   Per_AYAR              character 1 is "1" when the extra-lesson minimum-living-allowance option
//                         is ticked, "0" otherwise; the other characters belong to other options
//   Per_Kadro_Durumu      the process caption; its first two characters are the code (02..05: the
//                         person has left or is away)
//   Per_Nufus_Cinsiyet    "Erkek" or "Kadın" (older rows hold "Kız" for "Kadın")
//   Per_Hizmet_Yeri       "1" centre, "2" provinces
//
// Derived columns, kept by every writer of the whole row: Per_CocukSayisi (the four counts below
// 19 years), Per_AileYardim (spouse status 1), Per_Oyak_Varmi (fund code above 0).

#include <QString>
#include <QStringList>
#include <array>

#include "personnel/PersonelGenel.h"

namespace Personel {

// ---- address ------------------------------------------------------------------------------------
inline constexpr int kAdresSatirUzunlugu = 30;
using AdresSatirlari = std::array<QString, 3>;
// Line 1 and line 2 cut or filled with blanks to 30 characters, then line 3 cut to 30.
QString AdresBirlestir(const AdresSatirlari& satirlar);
// Characters 1-30, 31-60 and 61-90 of the stored text, each trimmed.
AdresSatirlari AdresCoz(const QString& saklanan);

// ---- foreign-language levels ----------------------------------------------------------------------
// The seven level captions in list order (positions 1..7; position 0 is "none").
const QStringList& DilSeviyeleri();
// The stored code of a caption: its first two characters; empty for an empty caption.
QString DilSeviyesiKodu(const QString& baslik);
// The list position (1..7) of a stored code, 0 for an empty or unknown one.
int DilSeviyesiSirasi(const QString& kod);

// ---- per-person options ----------------------------------------------------------------------------
// The stored option text with character 1 set: a text shorter than 2 characters (trimmed) becomes
// "1" or "0"; otherwise only its first character is replaced.
QString AyarEkdersAgiYaz(const QString& saklanan, bool isaretli);
// True when character 1 of the trimmed option text reads as 1.
bool AyarEkdersAgi(const QString& saklanan);

// ---- process code ---------------------------------------------------------------------------------
// The code of a process caption: its first two characters (trimmed text) as a number, 0 when they
// are no number.
int IslemKodu(const QString& kadroDurumu);
// Codes 02 to 05: the person has left or is away.
bool AyrilmaKoduMu(int kod);
// The transfer process "03-Naklen Başka Bir Kuruma Geçme": its date is the leaving date.
bool NakilKoduMu(const QString& kadroDurumu);

// ---- sex -----------------------------------------------------------------------------------------
enum class Cinsiyet { Belirsiz, Erkek, Kadin };
inline const QString kErkek = QStringLiteral("Erkek");
inline const QString kKadin = QStringLiteral("Kadın");
// "Erkek" is a man; "Kadın" and the older "Kız" are a woman; anything else is not known.
Cinsiyet CinsiyetCoz(const QString& saklanan);
// The stored text: "Erkek", "Kadın", or empty when not known.
QString CinsiyetMetni(Cinsiyet c);

// ---- place of service -------------------------------------------------------------------------------
// True when the stored value reads as the number 2 ("Taşra").
bool TasraMi(const QString& hizmetYeri);
QString HizmetYeriKodu(bool tasra);

// ---- family -------------------------------------------------------------------------------------
// Spouse status 0 none, 1 "1-Eşi çalışmıyor", 2 "2-Eşi çocuk yardımı alıyor", 3 "3-Eşi çocuk
// yardımı almıyor", 4 "4-Eşi emekli, Serbest Meslek Vb.".
const QStringList& EsDurumlari();  // the four captions, positions 1..4

// ---- derived columns --------------------------------------------------------------------------------
int CocukSayisi(const PersonelGenel& k);
// Sets Per_CocukSayisi, Per_AileYardim and Per_Oyak_Varmi from the columns they follow.
void TuretilmisAlanlariHesapla(PersonelGenel& k);

}  // namespace Personel
