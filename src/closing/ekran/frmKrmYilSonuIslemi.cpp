#include "closing/ekran/frmKrmYilSonuIslemi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "closing/YilSonu.h"
#include "closing/ekran/KapanisEkranOrtak.h"
#include "common/durum/Durum.h"
#include "platform/message/MessageService.h"
#include "shell/AyDegisimi.h"

#include <algorithm>

frmKrmYilSonuIslemi::frmKrmYilSonuIslemi(const EkranIstegi& istek, QWidget* parent)
    : KapanisFormu(istek, kAd,
                   {QStringLiteral("YIL SONU İŞLEMİ (KURUM SABİT VE PERSONEL BİLGİLERİNİN BİR SONRAKİ YILA AKTARIMI)"),
                    QStringLiteral("Bilgileri Aktar"), QStringLiteral("Bilgileri Yeni Yıla Aktar"),
                    {QStringLiteral("Aktarımı yapılmadan önce mutlaka bilgilerinizin YEDEĞİNİ alınız."),
                     QStringLiteral("Seçtiğiniz Kurumların aktarılacak yılında daha önceden bilgi var ise bu bilgiler "
                                    "silinerek yeniden aktarılacaktır.")}},
                   parent) {
  auto* yillar = new QGridLayout;
  txtAktifYil_ = KapanisEkrani::saltOkunurKutu(this, QStringLiteral("txtAktifYil"));
  txtYeniYil_ = KapanisEkrani::saltOkunurKutu(this, QStringLiteral("txtYeniYil"));
  yillar->addWidget(new QLabel(QStringLiteral("Aktif Yıl"), this), 0, 0);
  yillar->addWidget(new QLabel(QStringLiteral("Yeni Yıl"), this), 0, 1);
  yillar->addWidget(txtAktifYil_, 1, 0);
  yillar->addWidget(txtYeniYil_, 1, 1);
  yillar->setColumnStretch(2, 1);
  txtAktifYil_->setText(durum().CalismaYili);
  txtYeniYil_->setText(QString::number(durum().donem.yil() + 1));
  yerlestir(yillar, nullptr);
}

QString frmKrmYilSonuIslemi::engel() const {
  return durum().AktifAy == 12 ? QString() : QStringLiteral("Yıl sonu işlemi yalnız ARALIK ayında yapılabilir.");
}

QStringList frmKrmYilSonuIslemi::uyariMetinleri(int secili) const {
  const QString yeni = txtYeniYil_->text().trimmed();
  return {QStringLiteral("%1 Tane Kurumun %2 Yılı %3 Yılına Aktarımı Yapılacaktır.").arg(secili).arg(durum().CalismaYili, yeni),
          QStringLiteral("%1 Yılında Bu Kurumlara Ait Daha Önceden Bilgi Varsa Silinecek ve %2 Yılından %1 Yılına Tekrar "
                         "Aktarılacaktır.")
              .arg(yeni, durum().CalismaYili)};
}

QString frmKrmYilSonuIslemi::doluSorusu(const QList<Kapanis::KurumSecimi>& kurumlar) const {
  return Kapanis::YeniYilDoluSorusu(Kapanis::YeniYildaKisiOlanKurumlar(durum().donem, kurumlar), durum().donem.yil() + 1);
}

std::function<Kapanis::KapanisRaporu(const Donem&, const QList<Kapanis::KurumSecimi>&, mvx::liste::ListeIlerleme&)>
frmKrmYilSonuIslemi::calistirici() const {
  return [](const Donem& d, const QList<Kapanis::KurumSecimi>& kurumlar, mvx::liste::ListeIlerleme& ilerleme) {
    return Kapanis::YilSonuAktar(d, {kurumlar}, ilerleme);
  };
}

QString frmKrmYilSonuIslemi::tamamMesaji(const Kapanis::KapanisRaporu& rapor) const {
  return QStringLiteral("Aktarım İşlemi Tamamlanmıştır!...\n") + KapanisEkrani::AktarilanKurumlar(rapor);
}

void frmKrmYilSonuIslemi::tamamlandi(const Kapanis::KapanisRaporu& rapor) {
  const Durum& d = durum();
  if (d.AktifAy != 12 || !Kabuk::AyDegistiriciVar()) return;
  const bool calisilanAktarildi = std::any_of(rapor.aktarilan.begin(), rapor.aktarilan.end(),
                                              [&](const Kapanis::KurumSecimi& k) { return k.no == d.AktifKurumNo; });
  if (!calisilanAktarildi) return;
  const int yeniYil = d.donem.yil() + 1;
  // The program's name as the title (an empty one), as the month-end asks.
  if (!mvx::ui::askYesNo(QStringLiteral("Yeni açılan %1 yılının OCAK ayına geçilsin mi?").arg(yeniYil), QString(),
                         mvx::ui::Answer::Yes, this))
    return;
  // The year-end is done: it closes, then the period moves to the new year's January.
  close();
  Kabuk::YeniYilaGec(yeniYil);
}
