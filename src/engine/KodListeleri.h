#pragma once
// The fixed code sets whose captions the screens show in drop-down lists, their two-way
// translations, and the lookup of a service class in the reference codes. A list that a screen
// fills starts with an empty item, so that an item's position equals its code.
//
// The screens fill their boxes from these lists (engine/ekran/MotorListeKutulari.h); nothing here
// writes to a database.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>

#include "platform/db/Database.h"

namespace MGenel {

// ---- foreign-language levels --------------------------------------------------------------------

struct DilSeviyesi {
  int no;                  // level number 1..7
  const char* kod;         // "A1", "A2", "B", "C", "DA", "DB", "DC"
  const char* eskiAdi;     // the earlier caption, or nullptr
  const char* listeAdi;    // the caption of the list (UTF-8)
  const char* sonraki;     // the level that follows at period closing ("" for none)
};
inline constexpr std::array<DilSeviyesi, 7> kDilSeviyeleri{{
    {1, "A1", "A (1.Seviye)", "A1 düzeyi (96-100 puan)", "A2"},
    {2, "A2", nullptr, "A2 düzeyi (90-95 puan)", "B"},
    {3, "B", "B (2.Seviye)", "B  düzeyi", "C"},
    {4, "C", "C (3.Seviye)", "C  düzeyi", ""},
    {5, "DA", "D (4.Seviye)", "DA düzeyi", "DB"},
    {6, "DB", nullptr, "DB düzeyi", "DC"},
    {7, "DC", nullptr, "DC düzeyi", ""},
}};
// The list of levels: an empty item, then the seven captions in level order.
QStringList DilSeviyeleri();
// The level number of a code or an earlier caption, the text read trimmed ("  B " is 3); 0 for
// anything else.
int DilSeviyesiNo(const QString& metin);

// ---- personnel action codes (Per_Kadro_Durumu) --------------------------------------------------

// The list of action codes: an empty item, then "01-İşe İlk Başlama" .. "09-Bilgi
// Girişi/Değişiklikler" (position = code).
QStringList IslemKodlari();
// The earlier status captions a stored Per_Kadro_Durumu may still hold.
QStringList EskiKadroDurumlari();
// The list position to select for a stored Per_Kadro_Durumu among the items `liste` (as
// IslemKodlari gives them): 0 for an empty text; the earlier captions "A (Açıkta)" 6,
// "İ (İzinli)" 4, "S (Asker)" 5; otherwise the first position from 1 whose item equals the text
// exactly; 0 when none does.
int KadroDurumuIndexBul(const QStringList& liste, const QString& metin);

// ---- service classes, movement reasons, relations ---------------------------------------------

// The service-class caption of code 1..11 (reference group "Sınıflar"); empty for any other code.
QString HizmetSinifiAdi(int kod);
inline constexpr int kHizmetSinifiSayisi = 11;

// A movement reason (reference group "Ayrılma"): the caption of entry 1..22 and the code stored
// for it (the entry itself, but 20, 81, 82, 83 and 84 for entries 18 to 22). Any other entry
// gives an empty caption with the entry as its code.
struct AtamaNedeni {
  QString adi;
  int kod = 0;
};
AtamaNedeni AtamaNedeniAdi(int giris);
inline constexpr int kAtamaNedeniSayisi = 22;

// The relation of a dependant to the insured person: caption of a code (20 "Kendisi" ...
// 44 "Şehit"); empty for 0 and any code not listed.
QString YararlanmaNedeniAdi(qint32 kod);
// The code of an exact caption; 0 for an empty text and any other text (letter case counts).
qint32 YararlanmaNedeniKodu(const QString& adi);
// Every relation code with its caption, in code order.
struct YararlanmaNedeni {
  qint32 kod;
  const char* adi;  // UTF-8
};
inline constexpr std::array<YararlanmaNedeni, 11> kYararlanmaNedenleri{{
    {20, "Kendisi"},
    {21, "Eşi"},
    {22, "19 yaş küçük çocuk"},
    {24, "25 yaş küçük çocuk"},
    {25, "Muhtaç Çocuklar"},
    {26, "Malul Çocuk"},
    {27, "Bakmakla Yük.Anne"},
    {28, "Bakmakla Yük.Baba"},
    {29, "Özürlü çocuk"},
    {43, "Gazi"},
    {44, "Şehit"},
}};

// The trimmed caption of service class `kod` in the reference codes of the shared database (group
// "Sınıflar"); empty when there is none. Routine "General:Personel_Sinifi_Bul".
QString Personel_Sinifi_Bul(const mvx::db::Database& sabitDb, qint32 kod);

}  // namespace MGenel

namespace genelmodule {
// The level that follows at period closing: the first two characters of the trimmed text,
// trimmed, by the level table ("A1 düzeyi (96-100 puan)" gives "A2"); "C", "DC" and every other
// text give an empty text.
QString SonrakiDilSeviyesi(const QString& metin);

// Promotion kinds: the trimmed letter gives its caption, the trimmed caption its letter ("K" and
// "K (Kıdem Terfisi)"); anything else an empty text.
QString TerfiTuruAciklama(const QString& metin);
// The four promotion captions in the order T, H, K, E.
QStringList TerfiTurleri();
}  // namespace genelmodule
