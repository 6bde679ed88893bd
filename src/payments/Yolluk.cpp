#include "payments/Yolluk.h"

#include <QDir>
#include <QRegularExpression>

#include "common/Dosyalar.h"
#include "common/Okuyucular.h"

namespace Odeme {

namespace {
Para yuvarla(const Para& p) { return genelmodule::RoundByCoefficient(p, 1); }
std::optional<qint32> gunSayisi(const QString& m) {
  static const QRegularExpression rakam(QStringLiteral("^\\d{1,9}$"));
  if (!rakam.match(m).hasMatch()) return std::nullopt;
  return qint32(m.toLong());
}
}  // namespace

std::optional<GunKesri> GunOku(const QString& metin) {
  const QString m = metin.trimmed();
  if (m.isEmpty()) return GunKesri{};
  const int bolu = m.indexOf(u'/');
  if (bolu < 0) {
    const auto n = gunSayisi(m);
    if (!n) return std::nullopt;
    return GunKesri{*n, 1};
  }
  const auto a = gunSayisi(m.left(bolu).trimmed());
  const auto b = gunSayisi(m.mid(bolu + 1).trimmed());
  if (!a || !b || *b < 1) return std::nullopt;
  return GunKesri{*a, *b};
}

void GeciciSatirHesapla(GeciciSatir& s, const Para& gunluk) {
  s.gunluk = s.tarihler.trimmed().isEmpty() || s.gun.trimmed().isEmpty() ? s.gunluk : gunluk;
  s.tutar1 = Para();
  const auto g = GunOku(s.gun);
  if (g && g->payda > 0) s.tutar1 = yuvarla(Para::fromDoubleBankers(double(g->pay) * gunluk.toDouble() / g->payda));
  s.tutar2 = yuvarla(s.tutar2);
  s.toplam = s.tutar1 + s.tutar2;
}

GeciciToplam GeciciToplamAl(const QList<GeciciSatir>& satirlar) {
  GeciciToplam t;
  for (const GeciciSatir& s : satirlar) {
    if (const auto g = GunOku(s.gun); g && g->payda > 0)
      t.gun += Para::fromDoubleBankers(double(g->pay) / g->payda);
    t.gunluk += s.gunluk;
    t.tutar1 += s.tutar1;
    t.tutar2 += s.tutar2;
    t.toplam += s.toplam;
  }
  return t;
}

namespace {
QString oranDosyasi(const QString& programYolu) { return QDir(programYolu).filePath(QStringLiteral("SurekliOranlar.INI")); }
const char* const kOranAnahtarlari[] = {"SabitKendisi", "SabitAile", "UcretKendisi", "UcretAile"};
}  // namespace

SurekliOranlar SurekliOranlariOku(const QString& programYolu) {
  const auto oku = [&](const char* a) {
    return MGenel::NullToCurrency(INFRA::ReadIni(oranDosyasi(programYolu), QStringLiteral("ORAN"), QString::fromLatin1(a)));
  };
  return {oku(kOranAnahtarlari[0]), oku(kOranAnahtarlari[1]), oku(kOranAnahtarlari[2]), oku(kOranAnahtarlari[3])};
}

QString SurekliOranlariYaz(const QString& programYolu, const QString& sabitKendisi, const QString& sabitAile,
                           const QString& ucretKendisi, const QString& ucretAile) {
  const QString degerler[] = {sabitKendisi.trimmed(), sabitAile.trimmed(), ucretKendisi.trimmed(), ucretAile.trimmed()};
  const QString adlar[] = {QStringLiteral("Sabit Oran - Kendisi"), QStringLiteral("Sabit Oran - Aile Ferdi"),
                           QStringLiteral("Ücret Oran - Kendisi"), QStringLiteral("Ücret Oran - Aile Ferdi")};
  static const QRegularExpression bicim(QStringLiteral("^\\d{1,3}(\\.\\d{3})*(,\\d+)?$|^\\d+(,\\d+)?$"));
  for (int i = 0; i < 4; ++i)
    if (!degerler[i].isEmpty() && !bicim.match(degerler[i]).hasMatch())
      return QStringLiteral("%1 oranı geçerli bir sayı değil (örnek: 12,5).").arg(adlar[i]);
  for (int i = 0; i < 4; ++i)
    if (!degerler[i].isEmpty() &&
        INFRA::WriteIni(oranDosyasi(programYolu), QStringLiteral("ORAN"), QString::fromLatin1(kOranAnahtarlari[i]),
                        degerler[i]) <= 0)
      return QStringLiteral("%1 dosyasına yazılamadı.").arg(oranDosyasi(programYolu));
  return {};
}

void YakinlikSec(SurekliSatir& s, Yakinlik y, const SurekliOranlar& o, const Para& gunluk) {
  s.yakinlik = y;
  if (y == Yakinlik::Kendisi) {
    s.ucretOrani = o.ucretKendisi;
    s.sabit = gunluk * o.sabitKendisi;
  } else if (y == Yakinlik::AileFerdi) {
    s.ucretOrani = o.ucretAile;
    s.sabit = gunluk * o.sabitAile;
  }
  s.ucreti = Para::fromDoubleBankers(s.ucretOrani.toDouble() * gunluk.toDouble() / 100.0);
}

void SurekliSatirHesapla(SurekliSatir& s, const Para& gunluk) {
  s.yevmiye = gunluk;
  s.ucreti = Para::fromDoubleBankers(s.ucretOrani.toDouble() * gunluk.toDouble() / 100.0);
  s.tutar1 = yuvarla(gunluk * int(s.gun));
  s.tasit = yuvarla(s.tasit);
  s.sabit = yuvarla(s.sabit);
  s.tutar4 = yuvarla(s.ucreti * Para(static_cast<long long>(s.km)));
  s.toplam = s.tutar1 + s.tasit + s.sabit + s.tutar4;
}

SurekliToplam SurekliToplamAl(const QList<SurekliSatir>& satirlar) {
  SurekliToplam t;
  for (const SurekliSatir& s : satirlar) {
    t.yevmiye += s.yevmiye;
    t.tutar1 += s.tutar1;
    t.tasit += s.tasit;
    t.sabit += s.sabit;
    t.km += Para(static_cast<long long>(s.km));
    t.ucreti += s.ucreti;
    t.tutar4 += s.tutar4;
    t.toplam += s.toplam;
  }
  return t;
}

}  // namespace Odeme
