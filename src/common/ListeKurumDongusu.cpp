/*
 * Runs a step over the chosen institutions one after another. For each, calistir has kurucu_ build
 * a period, hands it to adim and files the number under islenen or atlanan, so a std::exception in
 * one institution does not keep the next from running. ProgramEndRequested ends the whole loop
 * instead. A guard object holds the starting period and closes the shared connection name on every
 * way out.
 */
#include "common/ListeKurumDongusu.h"

#include "common/DonemKancalari.h"
#include "common/Hata.h"
#include "common/KurumKimligi.h"
#include "common/VeritabaniAc.h"
#include "platform/db/Database.h"
#include "platform/message/MessageService.h"

#include <exception>

namespace mvx::liste {

namespace {

// The chosen institution's period, kept from when the loop starts; the institutions' connection
// is closed when the loop ends, however it ends.
class KurumBaglantisi {
 public:
  explicit KurumBaglantisi(const Donem& secili) : secili_(secili) {}
  ~KurumBaglantisi() { mvx::db::Database::close(KurumDongusu::baglantiAdi()); }
  KurumBaglantisi(const KurumBaglantisi&) = delete;
  KurumBaglantisi& operator=(const KurumBaglantisi&) = delete;
  const Donem& secili() const { return secili_; }

 private:
  // Held by value, so assigning to the caller's period during a step does not change what later
  // institutions are built from.
  Donem secili_;
};

}  // namespace

// kurumDonemi opens under this name and the guard closes it; were the two to differ, the
// connection would stay open after the loop.
QString KurumDongusu::baglantiAdi() { return QStringLiteral("BordroDb-KurumDongusu"); }

std::optional<Donem> KurumDongusu::kurumDonemi(const Donem& secili, const Kurum& kurum) {
  // The institution as listed, still at its number; its database checked to be its own.
  std::optional<Donem> d = Numaralama::KurumBordrosunuAc(secili, {kurum.no, kurum.ad, kurum.kimlik}, baglantiAdi());
  if (!d) return std::nullopt;
  Kabuk::DonemNesneleriniYukle(*d, DonemOlayi::KurumSecildi);
  Kabuk::DonemNesneleriniYukle(*d, DonemOlayi::AnaPencere);
  return d;
}

KurumDongusu::KurumDongusu(DonemKurucu kurucu) : kurucu_(std::move(kurucu)) {}

KurumDongusu::Sonuc KurumDongusu::calistir(const Donem& secili, const QList<Kurum>& kurumlar, const Adim& adim,
                                           ListeIlerleme& ilerleme) const {
  Sonuc sonuc;
  {
    // The inner block closes the connection before the bar is cleared and the result returned.
    // Each donem is local to its turn and is destroyed earlier.
    const KurumBaglantisi geriYukle(secili);
    ilerleme.kurum(QString(), 0);
    const int toplam = int(kurumlar.size());
    int sira = 0;
    for (const Kurum& kurum : kurumlar) {
      // Asked before each institution, not during one. Those left over after a stop appear in
      // neither islenen nor atlanan.
      if (ilerleme.iptalIstendi()) {
        sonuc.iptalEdildi = true;
        break;
      }
      ++sira;
      // The share counts the institution now starting: the first of four shows 0.25, the last 1.
      // toplam cannot be 0 inside the loop.
      ilerleme.kurum(ListeIlerleme::metin(toplam, sira, QString::number(kurum.no), kurum.ad),
                     double(sira) / toplam);
      try {
        std::optional<Donem> donem = kurucu_(geriYukle.secili(), kurum);
        if (!donem) {
          // An empty period is a skip without an error text, so hatalar can be shorter than
          // atlanan.
          sonuc.atlanan.append(kurum.no);
          continue;
        }
        adim(*donem);
        sonuc.islenen.append(kurum.no);
      } catch (const mvx::ui::ProgramEndRequested&) {
        throw;  // the user chose to end the program in an error box: no institution follows
      } catch (const std::exception& e) {
        sonuc.atlanan.append(kurum.no);
        sonuc.hatalar.append(QStringLiteral("%1: %2").arg(kurum.no).arg(HataMetni(e)));
      }
      // Clears the person bar after a finished or failed step, so the next institution does not
      // start with the previous one's last person showing.
      ilerleme.kisi(QString(), 0);
    }
  }
  ilerleme.kurum(QString(), 0);
  return sonuc;
}

QList<KurumDongusu::Kurum> KurumDongusu::isaretliKurumlar(const ListeSecimi& secim, int noSutunu, int adSutunu) {
  const mvx::grid::Sheet& kurumlar = secim.tablo();
  QList<Kurum> sonuc;
  // Grid rows count from 1, so maxRows itself is included.
  for (int satir = 1; satir <= kurumlar.maxRows(); ++satir) {
    if (!secim.isaretli(satir)) continue;
    const int no = kurumlar.text(satir, noSutunu).trimmed().toInt();
    sonuc.append({no, kurumlar.text(satir, adSutunu).trimmed(), secim.kurumKimligi(no)});
  }
  return sonuc;
}

}  // namespace mvx::liste
