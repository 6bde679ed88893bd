#include "constants/DevredilenTutarlar.h"

#include <QHash>
#include <QThread>
#include <cmath>

#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/VeritabaniAc.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"
#include "constants/YillikDegerler.h"
#include "schema/YillikSabitler.h"

namespace Sabitler {

namespace {

const char* const k4BSutunu = "Sb_SozlesmeTutari4B";

// clang-format off
const KatsayisizTutar kKatsayisizTutarlar[] = {
    {k4BSutunu, "657-4/B Sözleşme Tutarı"},
    {"Sb_KismiZamanliTutari", "Kısmi Zamanlı Geçici Öğretici Sözleşme Tutarı"},
    {"Sb_KismiZamanliSaatUcreti", "Kısmi Zamanlı Geçici Öğretici Saat Ücreti"},
    {"Sb_Sozlesme_Tavani", "Sözleşmeli Personel (Sağlık Bakanlığı) Sözleşme Tavanı"},
    {"Sb_AdliyeTavani", "Kıstas Aylık Tutarı"},
    {"Sb_AdliyeVergiTavani", "Vergi Kıstas Tutarı"},
    {"Sb_AsgariUcretBrutTutar", "Brüt Asgari Ücret"},
    {"Sb_SGKAsgariUcret", "Net Asgari Ücret"},
    {"Sb_SSK_Taban_BirGun", "Bir Günlük SSK Tabanı"},
    {"Sb_SSK_Tavan_BirGun", "Bir Günlük SSK Tavanı"},
    {"Sb_Sakatlik_Indirimi1", "Sakatlık İndirimi 1. Derece"},
    {"Sb_Sakatlik_Indirimi2", "Sakatlık İndirimi 2. Derece"},
    {"Sb_Sakatlik_Indirimi3", "Sakatlık İndirimi 3. Derece"},
    {"Sb_Tayin", "Tayın Bedeli 01 - Normal"},
    {"Sb_TayinKuvvetli", "Tayın Bedeli 02 - Kuvvetli"},
    {"Sb_TayinHemsire", "Tayın Bedeli 03 - Hemşire"},
    {"Sb_TayinZayif", "Tayın Bedeli 04 - Zayıf"},
};
// clang-format on

Para tutar(const SabitBilgileri& kayit, const char* sutun) {
  const SabitAlani* alan = SabitAlaniBul(QString::fromLatin1(sutun));
  return alan ? MGenel::NullToCurrency(AlanDegeri(kayit, *alan)) : Para();
}

// True when a duty of the group holds a contract amount (a database without the table has none).
bool gorevTutariVar(const mvx::db::Database& sabitDb, int grup) {
  if (!sabitDb.isOpen()) return false;
  try {
    return sabitDb
        .lookup(QStringLiteral("SELECT 1 FROM GorevTanimlari WHERE GorevGrubu = ? AND SozlesmeliPersonelTutari <> 0 "
                               "LIMIT 1"),
                {grup})
        .isValid();
  } catch (const mvx::db::DbError&) {
    return false;
  }
}

// The official figures of the month's half-year, by column; none when the data files cannot be
// read (every unchanged value is then named).
QList<std::pair<QString, double>> resmiDegerler(int yil, int ay) {
  try {
    return Sema::YillikSabitDegerleri(yil, ay);
  } catch (const std::exception&) {
    return {};
  }
}

// The official figure of `sutun` among them.
std::optional<double> resmiDeger(const QList<std::pair<QString, double>>& resmi, const char* sutun) {
  for (const auto& [ad, deger] : resmi)
    if (ad.compare(QLatin1String(sutun), Qt::CaseInsensitive) == 0) return deger;
  return std::nullopt;
}

}  // namespace

std::span<const KatsayisizTutar> KatsayisizTutarlar() { return kKatsayisizTutarlar; }

QList<DevredilenTutar> DegismedenDevredilenler(const SabitBilgileri& kayit, const SabitBilgileri& onceki, int yil,
                                               int ay) {
  QList<DevredilenTutar> l;
  if (!YariYilinIlkAyi(ay)) return l;
  const QList<std::pair<QString, double>> resmi = resmiDegerler(yil, ay);
  for (const KatsayisizTutar& t : kKatsayisizTutarlar) {
    if (kayit.Sb_GorevTutar657 && qstrcmp(t.sutun, k4BSutunu) == 0) continue;
    const Para bu = tutar(kayit, t.sutun);
    if (bu.isZero() || bu != tutar(onceki, t.sutun)) continue;
    if (const std::optional<double> r = resmiDeger(resmi, t.sutun); r && Para::fromDoubleBankers(*r) == bu) continue;
    l.append({QString::fromUtf8(t.ad), bu});
  }
  return l;
}

std::optional<SabitBilgileri> OncekiYariYilinSonAyi(const mvx::db::Database& bordroDb, const QString& programYolu,
                                                    int kurumNo, int yil, int ay) {
  try {
    if (ay == 7) return SabitBilgileriOku(bordroDb, 6);
    if (ay != 1) return std::nullopt;
    const std::optional<QString> yol = genelmodule::BordroDbBul(programYolu, kurumNo, yil - 1);
    if (!yol) return std::nullopt;
    // A name of the calling thread's own: runs over institutions read on several threads at once.
    const mvx::db::ScopedDatabase gecen(
        QStringLiteral("OncekiYariYil-%1").arg(quintptr(QThread::currentThreadId())), *yol,
        mvx::db::OpenMode::ReadOnly);
    return SabitBilgileriOku(gecen.db(), 12);
  } catch (const std::exception&) {
    // A database that cannot be read gives nothing to compare with; the month is not refused.
    return std::nullopt;
  }
}

QList<DevredilenTutar> OnaylanacakTutarlar(const DevirKaynagi& k, const SabitBilgileri& kayit, int ay) {
  QList<DevredilenTutar> l;
  if (!YariYilinIlkAyi(ay)) return l;
  if (kayit.Sb_GorevTutar657 && gorevTutariVar(k.sabitDb, k.gorevGrubu))
    l.append({kGorevSozlesmeTutarlariAdi, std::nullopt});
  if (const std::optional<SabitBilgileri> onceki = OncekiYariYilinSonAyi(k.bordroDb, k.programYolu, k.kurumNo, k.yil, ay))
    l.append(DegismedenDevredilenler(kayit, *onceki, k.yil, ay));
  return l;
}

QString DevredilenTutarMesaji(int ay, const QList<DevredilenTutar>& tutarlar) {
  if (tutarlar.isEmpty()) return {};
  // Each amount as it is stored: two places at least, and the third and fourth when it has them
  // (an hourly rate of 9,7166 is checked as 9,7166, not as 9,72).
  const auto metni = [](const Para& p) {
    const std::int64_t r = p.tenThousandths() % 100;
    return p.toRegionalText(r == 0 ? 2 : r % 10 == 0 ? 3 : 4, true);
  };
  QStringList adlar;
  for (const DevredilenTutar& t : tutarlar)
    adlar << (t.tutar ? QStringLiteral("%1 (%2)").arg(t.ad, metni(*t.tutar)) : t.ad);
  return QStringLiteral("%1 ayı yeni yarıyılın ilk ayıdır; şu tutarlar önceki yarıyıldan değişmeden gelmiştir, "
                        "doğruluklarını kontrol ediniz: %2.")
      .arg(Module_Ortak::AyAdiGetir(ay), adlar.join(QStringLiteral(", ")));
}

// ---- coefficients -------------------------------------------------------------------------------

namespace {

const QString kKatsayiOnayTablosu = QStringLiteral("MVX_KATSAYI_ONAYI");
const char* const kKatsayilar[] = {"Sb_Maas_Katsayisi", "Sb_Gucluk_Katsayisi", "Sb_Taban_Aylik_Katsayi"};

// Coefficients carry six decimals; a stored double may differ from the typed one in the last bits.
bool ayni(double a, double b) { return std::abs(a - b) < 0.0000005; }

double katsayi(const SabitBilgileri& kayit, const char* sutun) {
  const SabitAlani* alan = SabitAlaniBul(QString::fromLatin1(sutun));
  return alan ? AlanDegeri(kayit, *alan).toDouble() : 0;
}

// The coefficients confirmed for month `ay`, by column; empty without a confirmation.
QHash<QString, double> onaylananlar(const mvx::db::Database& db, int ay) {
  QHash<QString, double> l;
  if (!db.isOpen() || !mvx::db::tableExists(db, kKatsayiOnayTablosu)) return l;
  mvx::db::Cursor c = db.query(QStringLiteral("SELECT Sb_Maas_Katsayisi, Sb_Gucluk_Katsayisi, Sb_Taban_Aylik_Katsayi "
                                              "FROM MVX_KATSAYI_ONAYI WHERE Sb_Ay = ?"),
                               {ay});
  if (!c.next()) return l;
  for (int i = 0; i < 3; ++i)
    if (!c.isNull(i)) l.insert(QString::fromLatin1(kKatsayilar[i]), c.value(i).toDouble());
  return l;
}

}  // namespace

QList<DevredilenKatsayi> DegismedenDevredilenKatsayilar(const mvx::db::Database& bordroDb, const SabitBilgileri& kayit,
                                                        const SabitBilgileri& onceki, int yil, int ay) {
  QList<DevredilenKatsayi> l;
  if (!YariYilinIlkAyi(ay)) return l;
  const QList<std::pair<QString, double>> resmi = resmiDegerler(yil, ay);
  const QHash<QString, double> onay = onaylananlar(bordroDb, ay);
  for (const char* sutun : kKatsayilar) {
    const double bu = katsayi(kayit, sutun);
    if (bu == 0 || !ayni(bu, katsayi(onceki, sutun))) continue;
    if (const std::optional<double> r = resmiDeger(resmi, sutun); r && ayni(*r, bu)) continue;
    const auto o = onay.constFind(QString::fromLatin1(sutun));
    if (o != onay.constEnd() && ayni(*o, bu)) continue;
    const YillikSutun* y = YillikSutunBul(QString::fromLatin1(sutun));
    l.append({QString::fromLatin1(sutun), y ? QString::fromUtf8(y->ad) : QString::fromLatin1(sutun), bu});
  }
  return l;
}

QList<DevredilenKatsayi> OnaylanacakKatsayilar(const DevirKaynagi& k, const SabitBilgileri& kayit, int ay) {
  if (!YariYilinIlkAyi(ay)) return {};
  const std::optional<SabitBilgileri> onceki = OncekiYariYilinSonAyi(k.bordroDb, k.programYolu, k.kurumNo, k.yil, ay);
  if (!onceki) return {};
  try {
    return DegismedenDevredilenKatsayilar(k.bordroDb, kayit, *onceki, k.yil, ay);
  } catch (const std::exception&) {
    // A confirmation that cannot be read confirms nothing.
    return DegismedenDevredilenKatsayilar({}, kayit, *onceki, k.yil, ay);
  }
}

void KatsayilariOnayla(const mvx::db::Database& db, const SabitBilgileri& kayit, int ay) {
  mvx::db::UnitOfWork is(db);
  if (!mvx::db::tableExists(db, kKatsayiOnayTablosu)) {
    const mvx::db::IndexDef anahtar = mvx::db::primaryKey({"Sb_Ay"});
    mvx::db::createTable(db, {kKatsayiOnayTablosu,
                              {{QStringLiteral("Sb_Ay"), mvx::db::ColumnType::Short},
                               {QStringLiteral("Sb_Maas_Katsayisi"), mvx::db::ColumnType::Double},
                               {QStringLiteral("Sb_Gucluk_Katsayisi"), mvx::db::ColumnType::Double},
                               {QStringLiteral("Sb_Taban_Aylik_Katsayi"), mvx::db::ColumnType::Double}},
                              {anahtar}});
  }
  db.execute(QStringLiteral("INSERT INTO MVX_KATSAYI_ONAYI (Sb_Ay, Sb_Maas_Katsayisi, Sb_Gucluk_Katsayisi, "
                            "Sb_Taban_Aylik_Katsayi) VALUES (?, ?, ?, ?) ON CONFLICT (Sb_Ay) DO UPDATE SET "
                            "Sb_Maas_Katsayisi = excluded.Sb_Maas_Katsayisi, Sb_Gucluk_Katsayisi = "
                            "excluded.Sb_Gucluk_Katsayisi, Sb_Taban_Aylik_Katsayi = excluded.Sb_Taban_Aylik_Katsayi"),
             {ay, katsayi(kayit, kKatsayilar[0]), katsayi(kayit, kKatsayilar[1]), katsayi(kayit, kKatsayilar[2])});
  is.commit();
}

QString DevredilenKatsayiListesi(const QList<DevredilenKatsayi>& katsayilar) {
  QStringList adlar;
  for (const DevredilenKatsayi& k : katsayilar)
    adlar << QStringLiteral("%1 (%2)").arg(k.ad, QString::number(k.deger, 'f', 6).replace(u'.', u','));
  return adlar.join(QStringLiteral(", "));
}

QString DevredilenKatsayiMesaji(int ay, const QList<DevredilenKatsayi>& katsayilar) {
  if (katsayilar.isEmpty()) return {};
  return QStringLiteral("%1 ayının şu katsayıları önceki yarıyıldan değişmeden gelmiştir ve programdaki bu yarıyıl "
                        "değerleri değildir: %2. Yeni yarıyılın katsayılarını giriniz ya da bu değerleri "
                        "\"Katsayıları Onayla\" ile onaylayınız; bu yapılmadan ayın maaş hesabı yapılamaz.")
      .arg(Module_Ortak::AyAdiGetir(ay), DevredilenKatsayiListesi(katsayilar));
}

QString DevredilenKatsayiRedMesaji(int ay, const QList<DevredilenKatsayi>& katsayilar) {
  return QStringLiteral("%1 ayı yeni yarıyılın ilk ayıdır; şu katsayılar önceki yarıyıldan değişmeden gelmiştir: %2. "
                        "Yeni yarıyılın katsayıları girilmeden ya da bu değerler Sabit Bilgiler ekranında "
                        "onaylanmadan maaş hesabı yapılamaz.")
      .arg(Module_Ortak::AyAdiGetir(ay), DevredilenKatsayiListesi(katsayilar));
}

}  // namespace Sabitler
