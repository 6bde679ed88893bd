/*
 * Translates between fixed captions, codes and list positions, using constexpr tables here and in
 * the header. The list builders turn a table into a new QStringList; the translators either scan a
 * table or index it after checking the number against a count from the header. Input that matches
 * nothing gives an empty text, or 0 where a number is sought, not an error. Only
 * Personel_Sinifi_Bul queries a database, and it can throw. Nothing here changes shared state, so
 * the calls need no order.
 */
#include "engine/KodListeleri.h"

#include <exception>

#include "common/Hata.h"
#include "common/Okuyucular.h"

namespace {

// Captions hold Turkish letters in UTF-8, which a Latin-1 reading would garble; QLatin1String is
// used below only for plain ASCII texts.
QString u8(const char* s) { return QString::fromUtf8(s); }

// The order is binding: IslemKodlari puts an empty item in front, so "07-Terfi", the seventh
// entry, lands at position 7.
constexpr const char* kIslemKodlari[] = {
    "01-İşe İlk Başlama",
    "02-İşten Ayrılma",
    "03-Naklen Başka Bir Kuruma Geçme",
    "04-Ücretsiz İzine Ayrılma",
    "05-Askere Gitmek İçin Ayrılma",
    "06-Açığa Alınma",
    "07-Terfi",
    "08-Ücretsiz İzin Dönüşü",
    "09-Bilgi Girişi/Değişiklikler",
};

constexpr const char* kEskiKadroDurumlari[] = {
    "G (İşe İlk Giriş)", "T (Torba)", "V (Vekil)", "M (Müktesep)", "A (Açıkta)",
    "İ (İzinli)", "S (Asker)", "K (Kaymakam)", "P (Polis)", "H (Müktesep Özel)",
    "B (Müktesep Özel)", "L (Müktesep Özel)", "R (Müktesep Özel)",
};

// Earlier status captions that stand for an action code.
struct EskiDurumKodu {
  const char* adi;
  int kod;
};
constexpr EskiDurumKodu kEskiDurumKodlari[] = {{"A (Açıkta)", 6}, {"İ (İzinli)", 4}, {"S (Asker)", 5}};

// Indexed by code - 1 up to kHizmetSinifiSayisi, so the table and that count must change together.
constexpr const char* kHizmetSiniflari[] = {
    "Genel İdari Hizm.", "Mülki İdare Amirliği", "Sağlık Hizm.", "Teknik Hizm.",
    "Eğt.Öğrt Hizm.", "Avukatlık Hizm.", "Emniyet Hizm.", "Din Hizm.",
    "Yardımcı Hizm.", "Hakim ve Savcılık Hizm.", "Öğretim Elemanları Hizm.",
};

struct AtamaNedeniSatiri {
  const char* adi;
  int kod;
};
// Found by position, not by kod: entry 19 reads index 18, "Derece Terfi", and gives code 81.
// kAtamaNedeniSayisi must match the number of rows.
constexpr AtamaNedeniSatiri kAtamaNedenleri[] = {
    {"Rotasyon(Zorunlu Hizmet)", 1}, {"Soruşturmalı", 2},
    {"İstekli", 3},                  {"Sıra Kapsamına Dayalı", 4},
    {"Özür", 5},                     {"Valilik Teklifi", 6},
    {"İlk Atama", 7},                {"Açıktan Atama", 8},
    {"Kurumlar Arası Nakil", 9},     {"Askerlik Dönüşü", 10},
    {"Yurt Dışı Görev Dönüşü", 11},  {"Maaşsız İzin Dönüşü", 12},
    {"Emeklilik", 13},               {"İstifa", 14},
    {"Ölüm", 15},                    {"Müstafi(Çekilmiş Sayılma)", 16},
    {"Stajyerliğin Kaldırılması", 17}, {"Askere Gitti", 20},
    {"Derece Terfi", 81},            {"Kademe Terfi", 82},
    {"6 Yıl. Sicil N. Derece Ter.", 83}, {"6 Yıl. Sicil N. Kademe Ter.", 84},
};

struct TerfiTuru {
  const char* harf;
  const char* aciklama;
};
constexpr TerfiTuru kTerfiTurleri[] = {
    {"T", "T (Derece ve Kademe Terfisi)"},
    {"H", "H (Derece/Kademe, Kıdem Terfisi)"},
    {"K", "K (Kıdem Terfisi)"},
    {"E", "E (Müktesep Terfisi)"},
};

}  // namespace

namespace MGenel {

QStringList DilSeviyeleri() {
  QStringList l{QString()};
  for (const DilSeviyesi& d : kDilSeviyeleri) l << u8(d.listeAdi);
  return l;
}

int DilSeviyesiNo(const QString& metin) {
  const QString t = metin.trimmed();
  // The null check matters: a missing earlier caption would compare equal to an empty text, which
  // would then give level 2. The list captions are not matched here.
  for (const DilSeviyesi& d : kDilSeviyeleri)
    if (t == QLatin1String(d.kod) || (d.eskiAdi && t == QLatin1String(d.eskiAdi))) return d.no;
  return 0;
}

QStringList IslemKodlari() {
  QStringList l{QString()};
  for (const char* k : kIslemKodlari) l << u8(k);
  return l;
}

QStringList EskiKadroDurumlari() {
  QStringList l;
  for (const char* k : kEskiKadroDurumlari) l << u8(k);
  return l;
}

int KadroDurumuIndexBul(const QStringList& liste, const QString& metin) {
  const QString t = metin.trimmed();
  if (t.isEmpty()) return 0;
  // Earlier captions come first because they are not items of the action list; their codes serve
  // as positions there.
  for (const EskiDurumKodu& e : kEskiDurumKodlari)
    if (t == u8(e.adi)) return e.kod;
  for (int i = 1; i < liste.size(); ++i)
    if (liste.at(i) == metin) return i;
  return 0;
}

QString HizmetSinifiAdi(int kod) {
  if (kod < 1 || kod > kHizmetSinifiSayisi) return {};
  return u8(kHizmetSiniflari[kod - 1]);
}

AtamaNedeni AtamaNedeniAdi(int giris) {
  if (giris < 1 || giris > kAtamaNedeniSayisi) return {QString(), giris};
  return {u8(kAtamaNedenleri[giris - 1].adi), kAtamaNedenleri[giris - 1].kod};
}

QString YararlanmaNedeniAdi(qint32 kod) {
  // The codes have gaps (22 is followed by 24, 29 by 43), so they are searched, not used as an
  // index.
  for (const YararlanmaNedeni& y : kYararlanmaNedenleri)
    if (y.kod == kod) return u8(y.adi);
  return {};
}

qint32 YararlanmaNedeniKodu(const QString& adi) {
  if (adi.isEmpty()) return 0;
  for (const YararlanmaNedeni& y : kYararlanmaNedenleri)
    if (adi == u8(y.adi)) return y.kod;
  return 0;
}

QString Personel_Sinifi_Bul(const mvx::db::Database& sabitDb, qint32 kod) {
  try {
    return NullToTrimmedString(sabitDb.lookup(
        QStringLiteral("SELECT T_Tanim_Aciklama FROM Tanimlamalar WHERE T_Tanim_Grup = ? AND T_Tanim_Kod = ?"),
        {QStringLiteral("Sınıflar"), kod}));
  } catch (const std::exception& e) {
    // A failed query leaves as an exception carrying the routine name, so it cannot be mistaken
    // for a class without a caption.
    throw IsHatasinaCevir(e, QStringLiteral("General:Personel_Sinifi_Bul"));
  }
}

}  // namespace MGenel

namespace genelmodule {

QString SonrakiDilSeviyesi(const QString& metin) {
  // The second trim serves the one-letter codes: "B  düzeyi" is cut to "B ", then "B", which gives
  // "C".
  const QString kod = metin.trimmed().left(2).trimmed();
  for (const MGenel::DilSeviyesi& d : MGenel::kDilSeviyeleri)
    if (kod == QLatin1String(d.kod)) return QLatin1String(d.sonraki);
  return {};
}

QString TerfiTuruAciklama(const QString& metin) {
  const QString t = metin.trimmed();
  for (const TerfiTuru& k : kTerfiTurleri) {
    if (t == QLatin1String(k.harf)) return u8(k.aciklama);
    if (t == u8(k.aciklama)) return QLatin1String(k.harf);
  }
  return {};
}

QStringList TerfiTurleri() {
  QStringList l;
  for (const TerfiTuru& k : kTerfiTurleri) l << u8(k.aciklama);
  return l;
}

}  // namespace genelmodule
