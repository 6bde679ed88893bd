#include "common/ListeKurumDongusu.h"

#include "common/Durum.h"
#include "platform/db/Database.h"
#include "platform/ui/MessageService.h"

#include <QFileInfo>
#include <exception>

namespace mvx::liste {

namespace {

// Puts the chosen institution back when the loop ends, however it ends.
class KurumGeriYukleyici {
 public:
  KurumGeriYukleyici(const KurumDongusu::KurumuAc& ac, KurumDongusu::Sonuc& sonuc)
      : ac_(ac), sonuc_(sonuc), no_(durum().AktifKurumNo), ad_(durum().AktifKurumAdi) {}
  ~KurumGeriYukleyici() {
    durum().AktifKurumNo = no_;
    durum().AktifKurumAdi = ad_;
    try {
      sonuc_.geriYuklendi = ac_(no_);
    } catch (const std::exception& e) {
      sonuc_.geriYuklendi = false;
      sonuc_.hatalar.append(QStringLiteral("%1: %2").arg(no_).arg(QString::fromUtf8(e.what())));
    }
    durum().AktifKurumNo = no_;  // an opener may set it; the chosen one stays current
    durum().AktifKurumAdi = ad_;
  }
  KurumGeriYukleyici(const KurumGeriYukleyici&) = delete;
  KurumGeriYukleyici& operator=(const KurumGeriYukleyici&) = delete;

 private:
  const KurumDongusu::KurumuAc& ac_;
  KurumDongusu::Sonuc& sonuc_;
  int no_;
  QString ad_;
};

}  // namespace

QString KurumDongusu::bordroDbYolu(int kurumNo) {
  return QStringLiteral("%1/%2/%3/BORDRO.MDB").arg(durum().ProgramYolu).arg(kurumNo).arg(durum().CalismaYili);
}

bool KurumDongusu::bordroDbAc(int kurumNo) {
  const QString yol = bordroDbYolu(kurumNo);
  if (!QFileInfo(yol).isFile()) return false;
  durum().BordroDb = mvx::db::Database::open(QStringLiteral("BordroDb"), yol, mvx::db::OpenMode::ReadWrite);
  durum().AktifKurumNo = kurumNo;
  return true;
}

KurumDongusu::KurumDongusu(KurumuAc kurumuAc) : kurumuAc_(std::move(kurumuAc)) {}

KurumDongusu::Sonuc KurumDongusu::calistir(const QList<Kurum>& kurumlar, const Adim& adim,
                                           ListeIlerleme& ilerleme) const {
  Sonuc sonuc;
  {
    KurumGeriYukleyici geriYukle(kurumuAc_, sonuc);
    ilerleme.kurum(QString(), 0);
    const int toplam = int(kurumlar.size());
    int sira = 0;
    for (const Kurum& kurum : kurumlar) {
      if (ilerleme.iptalIstendi()) {
        sonuc.iptalEdildi = true;
        break;
      }
      ++sira;
      durum().AktifKurumNo = kurum.no;
      durum().AktifKurumAdi = kurum.ad;
      ilerleme.kurum(ListeIlerleme::metin(toplam, sira, QString::number(kurum.no), kurum.ad),
                     double(sira) / toplam);
      try {
        if (!kurumuAc_(kurum.no)) {
          sonuc.atlanan.append(kurum.no);
          continue;
        }
        adim(kurum);
        sonuc.islenen.append(kurum.no);
      } catch (const mvx::ui::ProgramEndRequested&) {
        throw;  // the user chose to end the program in an error box: no institution follows
      } catch (const std::exception& e) {
        sonuc.atlanan.append(kurum.no);
        sonuc.hatalar.append(QStringLiteral("%1: %2").arg(kurum.no).arg(QString::fromUtf8(e.what())));
      }
      ilerleme.kisi(QString(), 0);
    }
  }
  ilerleme.kurum(QString(), 0);
  return sonuc;
}

QList<KurumDongusu::Kurum> KurumDongusu::isaretliKurumlar(const mvx::grid::Sheet& kurumlar,
                                                         int isaretSutunu, int noSutunu, int adSutunu) {
  QList<Kurum> sonuc;
  for (int satir = 1; satir <= kurumlar.maxRows(); ++satir) {
    if (!kurumlar.isTicked(satir, isaretSutunu)) continue;
    sonuc.append({kurumlar.text(satir, noSutunu).trimmed().toInt(), kurumlar.text(satir, adSutunu).trimmed()});
  }
  return sonuc;
}

}  // namespace mvx::liste
