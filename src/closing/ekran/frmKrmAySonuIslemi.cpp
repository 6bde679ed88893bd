#include "closing/ekran/frmKrmAySonuIslemi.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "closing/ekran/KapanisEkranOrtak.h"
#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "platform/message/MessageService.h"
#include "shell/AyDegisimi.h"

#include <algorithm>

frmKrmAySonuIslemi::frmKrmAySonuIslemi(const EkranIstegi& istek, QWidget* parent)
    : KapanisFormu(istek, kAd,
                   {QStringLiteral("AY SONU İŞLEMİ (KURUM SABİT VE PERSONEL BİLGİLERİNİN BİR SONRAKİ AYA AKTARIMI)"),
                    QStringLiteral("Bilgileri Bir Sonraki Aya Aktar"), QStringLiteral("Bilgileri Bir Sonraki Aya Aktar"),
                    {QStringLiteral("Ay aktarımı yapılmadan önce mutlaka bilgilerinizin YEDEĞİNİ alınız."),
                     QStringLiteral("Seçtiğiniz Kurumların aktarılacak ayında daha önceden bilgi var ise bu bilgiler "
                                    "silinerek yeniden aktarılacaktır.")}},
                   parent) {
  auto* aylar = new QHBoxLayout;
  txtAktifAy_ = KapanisEkrani::saltOkunurKutu(this, QStringLiteral("txtAktifAy"));
  txtSonrakiAy_ = KapanisEkrani::saltOkunurKutu(this, QStringLiteral("txtSonrakiAy"));
  aylar->addWidget(new QLabel(QStringLiteral(" Aktif Ay"), this));
  aylar->addWidget(txtAktifAy_);
  aylar->addWidget(new QLabel(QStringLiteral("---->"), this));
  aylar->addWidget(new QLabel(QStringLiteral(" Sonraki Ay"), this));
  aylar->addWidget(txtSonrakiAy_);
  aylar->addStretch(1);

  auto* fraBilgi = new QGroupBox(QStringLiteral("Bilgilerin Bir Sonraki Aya Aktarılması"), this);
  fraBilgi->setObjectName(QStringLiteral("fraBilgiler"));
  auto* bd = new QVBoxLayout(fraBilgi);
  CHK_EKDERS_ = new QCheckBox(QStringLiteral("Haftalıktan Aylık Ekders Saatleri Oluşturulsun"), fraBilgi);
  CHK_EKDERS_->setObjectName(QStringLiteral("CHK_EKDERS"));
  CHK_EKDERS_->setChecked(true);
  bd->addWidget(CHK_EKDERS_);

  txtAktifAy_->setText(Module_Ortak::AyAdiGetir(durum().AktifAy));
  txtSonrakiAy_->setText(durum().AktifAy >= 1 && durum().AktifAy < 12 ? Module_Ortak::AyAdiGetir(durum().AktifAy + 1)
                                                                       : QString());
  yerlestir(aylar, fraBilgi);
}

QString frmKrmAySonuIslemi::engel() const {
  return durum().AktifAy >= 1 && durum().AktifAy <= 11 ? QString() : KapanisEkrani::kAySonuAyUyarisi;
}

QStringList frmKrmAySonuIslemi::uyariMetinleri(int secili) const {
  const QString sonraki = txtSonrakiAy_->text().trimmed();
  return {QStringLiteral("%1 Tane Kurumun %2 Ayına Aktarımı Yapılacaktır.").arg(secili).arg(sonraki),
          QStringLiteral("%1 Ayında Bu Kurumlara Ait Daha Önceden Bilgi Varsa Silinecek ve %2 Ayından %1 Ayına Tekrar "
                         "Aktarılacaktır.")
              .arg(sonraki, txtAktifAy_->text().trimmed())};
}

QString frmKrmAySonuIslemi::doluSorusu(const QList<Kapanis::KurumSecimi>& kurumlar) const {
  const int hedef = durum().AktifAy + 1;
  return Kapanis::HedefDoluSorusu(Kapanis::HedefteKisiOlanKurumlar(durum().donem, kurumlar, hedef), hedef);
}

std::function<Kapanis::KapanisRaporu(const Donem&, const QList<Kapanis::KurumSecimi>&, mvx::liste::ListeIlerleme&)>
frmKrmAySonuIslemi::calistirici() const {
  Kapanis::AySonuIstegi istek;
  istek.kaynakAy = durum().AktifAy;
  istek.haftaliktanSaat = CHK_EKDERS_->isChecked();
  return [istek](const Donem& d, const QList<Kapanis::KurumSecimi>& kurumlar, mvx::liste::ListeIlerleme& ilerleme) {
    Kapanis::AySonuIstegi i = istek;
    i.kurumlar = kurumlar;
    return Kapanis::AySonuAktar(d, i, ilerleme);
  };
}

QString frmKrmAySonuIslemi::tamamMesaji(const Kapanis::KapanisRaporu& rapor) const {
  return QStringLiteral("%1 ayının sabit bilgileri, ek ders kodları ve personel bilgileri %2 ayına aktarıldı.\n")
             .arg(txtAktifAy_->text().trimmed(), txtSonrakiAy_->text().trimmed()) +
         KapanisEkrani::AktarilanKurumlar(rapor);
}

void frmKrmAySonuIslemi::tamamlandi(const Kapanis::KapanisRaporu& rapor) {
  const Durum& d = durum();
  const int hedef = d.AktifAy + 1;
  if (d.AktifAy < 1 || d.AktifAy > 11 || !Kabuk::AyDegistiriciVar()) return;
  const bool calisilanAktarildi = std::any_of(rapor.aktarilan.begin(), rapor.aktarilan.end(),
                                              [&](const Kapanis::KurumSecimi& k) { return k.no == d.AktifKurumNo; });
  if (!calisilanAktarildi) return;
  const QString ay = Module_Ortak::AyAdiGetir(hedef);
  // The program's name as the title (an empty one).
  if (!mvx::ui::askYesNo(QStringLiteral("Yeni açılan %1 ayına geçilsin mi?").arg(ay), QString(), mvx::ui::Answer::Yes,
                         this))
    return;
  // The month-end is done: it closes, then the month changes as its menu changes it.
  close();
  Kabuk::AyaGec(hedef);
}
