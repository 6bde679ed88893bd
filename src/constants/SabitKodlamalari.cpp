// The encodings of the packed Sabit_Bilgiler columns.

#include "constants/SabitKodlamalari.h"

#include <algorithm>

#include "common/Okuyucular.h"
#include "common/Oran.h"

namespace Sabitler {

namespace {

// The stored text exactly (Null gives an empty text).
QString ham(const QVariant& v) {
  if (mvx::common::bosMu(v)) return {};
  return v.metaType().id() == QMetaType::QString ? v.toString() : mvx::common::degerMetni(v);
}

QString sagKirp(QString s) {
  qsizetype n = s.size();
  while (n > 0 && s.at(n - 1).isSpace()) --n;
  s.truncate(n);
  return s;
}

}  // namespace

std::array<bool, 4> KefaletHesabiCoz(const QVariant& deger) {
  const QString s = ham(deger).trimmed();
  std::array<bool, 4> k{true, true, true, true};
  if (s.isEmpty()) return k;
  for (int i = 0; i < 4; ++i) k[i] = i < s.size() && s.at(i).toUpper() == u'E';
  return k;
}

QString KefaletHesabiYaz(const std::array<bool, 4>& kalemler) {
  QString s;
  for (bool b : kalemler) s += b ? u'E' : u'H';
  return s;
}

std::array<bool, 12> SendikaYardimiAylariCoz(const QVariant& deger) {
  QString s = ham(deger);
  // A value that is no month set (an empty yearly value) shows the rule in force: every month.
  if (s.size() != 12) s = QStringLiteral("111111111111");
  std::array<bool, 12> aylar{};
  for (int i = 0; i < 12; ++i) aylar[i] = s.at(i) == u'1';
  return aylar;
}

QString SendikaYardimiAylariYaz(const std::array<bool, 12>& aylar) {
  QString s;
  for (bool b : aylar) s += b ? u'1' : u'0';
  return s;
}

QString SatirlariBirlestir(const QStringList& satirlar, int genislik) {
  QString s;
  for (const QString& satir : satirlar) s += satir.leftJustified(genislik, u' ', false);
  return s;
}

QStringList SatirlaraBol(const QVariant& deger, int genislik, int adet) {
  const QString s = ham(deger);
  QStringList satirlar;
  for (int i = 0; i < adet; ++i) {
    const qsizetype bas = qsizetype(i) * genislik;
    const QString parca = bas >= s.size() ? QString() : (i + 1 == adet ? s.mid(bas) : s.mid(bas, genislik));
    satirlar << sagKirp(parca);
  }
  return satirlar;
}

QStringList BaslikCoz(const QVariant& deger) { return SatirlaraBol(deger, kBaslikSatirGenisligi, kBaslikSatirSayisi); }
QString BaslikYaz(const QStringList& satirlar) { return SatirlariBirlestir(satirlar, kBaslikSatirGenisligi); }

QStringList OnayCoz(const QVariant& deger) { return SatirlaraBol(deger, kOnaySatirGenisligi, kOnaySatirSayisi); }
QString OnayYaz(const QStringList& satirlar) { return SatirlariBirlestir(satirlar, kOnaySatirGenisligi); }

IsyeriSicilNo IsyeriSicilNoCoz(const QVariant& deger) {
  const QString s = ham(deger);
  std::array<QString, 7> p;
  qsizetype bas = 0;
  for (int i = 0; i < 7; ++i) {
    p[i] = s.mid(bas, kIsyeriSicilGenislikleri[i]).trimmed();
    bas += kIsyeriSicilGenislikleri[i];
  }
  return {p[0], p[1], p[2], p[3], p[4], p[5], p[6]};
}

QString IsyeriSicilNoYaz(const IsyeriSicilNo& no) {
  const std::array<const QString*, 7> p{&no.MKodu, &no.IsKolu, &no.SubeKodu,   &no.SiraNo,
                                        &no.Il,    &no.Ilce,   &no.KontrolKodu};
  QString s;
  for (int i = 0; i < 7; ++i) s += p[i]->leftJustified(kIsyeriSicilGenislikleri[i], u' ', false);
  return s;
}

std::optional<IsyeriSicilHatasi> IsyeriSicilNoDenetle(const IsyeriSicilNo& no) {
  const std::array<QString, 7> p{no.MKodu.trimmed(), no.IsKolu.trimmed(), no.SubeKodu.trimmed(), no.SiraNo.trimmed(),
                                 no.Il.trimmed(),    no.Ilce.trimmed(),   no.KontrolKodu.trimmed()};
  if (std::all_of(p.begin(), p.end(), [](const QString& s) { return s.isEmpty(); })) return std::nullopt;
  for (int i = 0; i < 7; ++i) {
    const QString& s = p[size_t(i)];
    const int genislik = kIsyeriSicilGenislikleri[size_t(i)];
    const bool rakam = std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (s.size() == genislik && rakam) continue;
    const QString ad = QString::fromUtf8(kIsyeriSicilParcaAdlari[size_t(i)]);
    QString girilen;
    if (s.isEmpty()) girilen = QStringLiteral("kutu boş");
    else if (!rakam) girilen = QStringLiteral("girilen \"%1\" rakamlardan oluşmuyor").arg(s);
    else girilen = QStringLiteral("girilen \"%1\" %2 hane").arg(s).arg(s.size());
    return IsyeriSicilHatasi{
        i, QStringLiteral("SSK İşyeri Sicil No'nun \"%1\" kutusu %2 haneli olmalıdır; %3. Bilgiler kaydedilmedi.")
               .arg(ad)
               .arg(genislik)
               .arg(girilen)};
  }
  return std::nullopt;
}

std::optional<QString> IsyeriSicilNoMetniDenetle(const QString& metin) {
  const QString s = metin.trimmed();
  if (s.isEmpty()) return std::nullopt;
  const bool rakam = std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
  if (s.size() == kIsyeriSicilUzunlugu && rakam) return std::nullopt;
  const QString girilen = rakam ? QStringLiteral("girilen %1 hane").arg(s.size())
                                : QStringLiteral("girilen \"%1\" rakamlardan oluşmuyor").arg(s);
  return QStringLiteral("SGK İşyeri Sicil No %1 haneli olmalıdır; %2. Bilgiler kaydedilmedi.")
      .arg(kIsyeriSicilUzunlugu)
      .arg(girilen);
}

std::array<QChar, kEkdersTuruSayisi> EkdersTipleriCoz(const QVariant& deger) {
  const QString s = mvx::common::bosMu(deger) ? QString(10, u' ') : ham(deger);
  std::array<QChar, kEkdersTuruSayisi> t;
  for (int i = 0; i < kEkdersTuruSayisi; ++i) t[i] = i < s.size() ? s.at(i) : QChar(u' ');
  return t;
}

QString EkdersTipleriYaz(const std::array<QChar, kEkdersTuruSayisi>& tipler) {
  QString s;
  for (QChar c : tipler) s += c.isNull() ? QChar(u' ') : c;
  return s;
}

std::optional<Kesir> MaasOraniCoz(const QVariant& deger) {
  const std::optional<mvx::common::Oran> o = mvx::common::oranCoz(ham(deger));
  if (!o) return std::nullopt;
  return Kesir{o->pay, o->payda};
}

QString MaasOraniYaz(const Kesir& oran) { return QStringLiteral("%1/%2").arg(oran.pay).arg(oran.payda); }

}  // namespace Sabitler
