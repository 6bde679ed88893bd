#include "constants/DevredilenTutarlar.h"

#include <QThread>

#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/VeritabaniAc.h"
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

}  // namespace

std::span<const KatsayisizTutar> KatsayisizTutarlar() { return kKatsayisizTutarlar; }

QList<DevredilenTutar> DegismedenDevredilenler(const SabitBilgileri& kayit, const SabitBilgileri& onceki, int yil,
                                               int ay) {
  QList<DevredilenTutar> l;
  if (!YariYilinIlkAyi(ay)) return l;
  QList<std::pair<QString, double>> resmi;
  try {
    resmi = Sema::YillikSabitDegerleri(yil, ay);
  } catch (const std::exception&) {
    // Unreadable data files give no official figure: every unchanged amount is named.
  }
  const auto resmiDeger = [&](const char* sutun) -> std::optional<Para> {
    for (const auto& [ad, deger] : resmi)
      if (ad.compare(QLatin1String(sutun), Qt::CaseInsensitive) == 0) return Para::fromDoubleBankers(deger);
    return std::nullopt;
  };
  for (const KatsayisizTutar& t : kKatsayisizTutarlar) {
    if (kayit.Sb_GorevTutar657 && qstrcmp(t.sutun, k4BSutunu) == 0) continue;
    const Para bu = tutar(kayit, t.sutun);
    if (bu.isZero() || bu != tutar(onceki, t.sutun)) continue;
    if (resmiDeger(t.sutun) == bu) continue;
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

}  // namespace Sabitler
