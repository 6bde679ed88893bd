/*
 * Runs one step over the listed institutions in order and keeps a result for each, whatever
 * happens to it. KurumlardaCalistir turns a failure into that institution's result and goes on
 * with the next, so an error never ends the run. KurumRaporu then judges the collected results and
 * prints them.
 */
#include "bulk/KurumIslemleri.h"
#include "common/KurumKimligi.h"

#include "common/Hata.h"
#include "common/VeritabaniAc.h"
#include "platform/db/UnitOfWork.h"

namespace Toplu {

// A missing database does not count against the run, and an empty list counts as done.
bool KurumRaporu::hepsiTamam() const {
  if (durduruldu) return false;
  for (const KurumSonucu& k : kurumlar)
    if (k.durum == KurumSonucu::Durum::Hata || k.durum == KurumSonucu::Durum::Yapilmadi) return false;
  return true;
}

QString KurumRaporu::metin(const QString& birim) const {
  QStringList satirlar;
  for (const KurumSonucu& k : kurumlar) {
    const QString ad = QStringLiteral("%1-%2").arg(k.no).arg(k.ad);
    switch (k.durum) {
      case KurumSonucu::Durum::Tamam: satirlar << QStringLiteral("%1: %2 %3").arg(ad).arg(k.sayi).arg(birim); break;
      case KurumSonucu::Durum::VeritabaniYok: satirlar << ad + QStringLiteral(": bu yılın bordro veritabanı yok"); break;
      case KurumSonucu::Durum::Hata: satirlar << ad + QStringLiteral(": HATA, hiçbir değişiklik yapılmadı: ") + k.hata; break;
      case KurumSonucu::Durum::Yapilmadi: satirlar << ad + QStringLiteral(": işlem durdurulduğu için yapılmadı"); break;
    }
  }
  return satirlar.join(u'\n');
}

KurumRaporu KurumlardaCalistir(const Donem& secili, const QList<mvx::liste::KurumDongusu::Kurum>& kurumlar,
                               const KurumAdimi& adim, mvx::liste::ListeIlerleme& ilerleme) {
  KurumRaporu rapor;
  const QString baglanti = QStringLiteral("TopluKurum");
  int yapilan = 0;
  for (const auto& k : kurumlar) {
    KurumSonucu s;
    s.no = k.no;
    s.ad = k.ad;
    // The stop is sticky: once it is seen, the rest are listed with the default Yapilmadi and the
    // request is not asked again.
    if (rapor.durduruldu || ilerleme.iptalIstendi()) {
      rapor.durduruldu = true;
      rapor.kurumlar << s;
      continue;
    }
    // The institution as listed, still at its number (its database is then checked to be its own
    // as it opens): else it is left with the refusal.
    Donem d = secili;
    try {
      const Donem kurumun = Numaralama::KurumDonemi(secili, {k.no, k.ad, k.kimlik});
      d.KurumNo = kurumun.KurumNo;
      d.KurumAdi = k.ad;
      d.KurumKimligi = kurumun.KurumKimligi;
      // The copy of the period still holds the working institution's database; emptied here, it is
      // set again by the opener.
      d.BordroDb = {};
    } catch (const std::exception& e) {
      s.durum = KurumSonucu::Durum::Hata;
      s.hata = HataMetni(e);
      rapor.kurumlar << s;
      continue;
    }
    if (!genelmodule::BordroDbBul(secili.ProgramYolu, k.no, secili.yil())) {
      s.durum = KurumSonucu::Durum::VeritabaniYok;
      rapor.kurumlar << s;
      continue;
    }
    ++yapilan;
    ilerleme.kurum(mvx::liste::ListeIlerleme::metin(int(kurumlar.size()), yapilan, QString::number(k.no), k.ad),
                   double(yapilan) / kurumlar.size());
    try {
      genelmodule::BordroDbAc(d, baglanti, false);
      // The unit of work ends with this block, before the connection is closed below. A step that
      // throws skips the commit, and sayi stays 0.
      mvx::db::UnitOfWork is(d.BordroDb);
      s.sayi = adim(d);
      is.commit();
      s.durum = KurumSonucu::Durum::Tamam;
    } catch (const genelmodule::VeritabaniAcmaHatasi& e) {
      s.durum = KurumSonucu::Durum::Hata;
      s.hata = e.mesaj();
    } catch (const std::exception& e) {
      s.durum = KurumSonucu::Durum::Hata;
      s.hata = HataMetni(e);
    }
    mvx::db::Database::close(baglanti);
    rapor.kurumlar << s;
  }
  // Clears the progress line, also after a stop.
  ilerleme.kurum(QString(), 0);
  return rapor;
}

}  // namespace Toplu
