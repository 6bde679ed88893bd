#include "closing/ekran/frmKrmAySonuIslemi.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "closing/ekran/KapanisEkranOrtak.h"
#include "common/ArkaPlanIsi.h"
#include "common/Durum.h"
#include "common/KurumSecimKurali.h"
#include "common/Metinler.h"
#include "common/ekran/Komut.h"
#include "common/ekran/KurumSecimCercevesi.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/WindowPlacement.h"
#include "runs/ekran/HesapBilesenleri.h"

namespace {
enum Sutun { sNo = 1, sAd, sSec };
}  // namespace

frmKrmAySonuIslemi::frmKrmAySonuIslemi(const EkranIstegi& istek, QWidget* parent)
    : QDialog(parent ? parent : istek.sahip), haklar_(istek.haklar), kurumlar_(0, sSec), secim_(kurumlar_, sSec) {
  setObjectName(kAd);
  setWindowTitle(genelmodule::FormCaption(
      QStringLiteral("AY SONU İŞLEMİ (KURUM SABİT VE PERSONEL BİLGİLERİNİN BİR SONRAKİ AYA AKTARIMI)")));
  oncekiTopluKurumModu_ = durum().TopluKurumModu;
  durum().TopluKurumModu = true;

  // The months.
  auto* aylar = new QHBoxLayout;
  txtAktifAy_ = KapanisEkrani::saltOkunurKutu(this, QStringLiteral("txtAktifAy"));
  txtSonrakiAy_ = KapanisEkrani::saltOkunurKutu(this, QStringLiteral("txtSonrakiAy"));
  aylar->addWidget(new QLabel(QStringLiteral(" Aktif Ay"), this));
  aylar->addWidget(txtAktifAy_);
  aylar->addWidget(new QLabel(QStringLiteral("---->"), this));
  aylar->addWidget(new QLabel(QStringLiteral(" Sonraki Ay"), this));
  aylar->addWidget(txtSonrakiAy_);
  aylar->addStretch(1);

  KapanisEkrani::KurumBasliklari(kurumlar_);
  kurum_ = new mvx::liste::KurumSecimCercevesi(secim_, {}, this);

  auto* fraBilgi = new QGroupBox(QStringLiteral("Bilgilerin Bir Sonraki Aya Aktarılması"), this);
  fraBilgi->setObjectName(QStringLiteral("fraBilgiler"));
  auto* bd = new QVBoxLayout(fraBilgi);
  CHK_EKDERS_ = new QCheckBox(QStringLiteral("Haftalıktan Aylık Ekders Saatleri Oluşturulsun"), fraBilgi);
  CHK_EKDERS_->setObjectName(QStringLiteral("CHK_EKDERS"));
  CHK_EKDERS_->setChecked(true);
  bd->addWidget(CHK_EKDERS_);

  auto* dikkat = KapanisEkrani::DikkatCercevesi(
      this, {QStringLiteral("Ay aktarımı yapılmadan önce mutlaka bilgilerinizin YEDEĞİNİ alınız."),
             QStringLiteral("Seçtiğiniz Kurumların aktarılacak ayında daha önceden bilgi var ise bu bilgiler silinerek "
                            "yeniden aktarılacaktır.")});

  KapanisEkrani::UyariCercevesi uyari(this, QStringLiteral("Bilgileri Bir Sonraki Aya Aktar"));
  fraUyari_ = uyari.cerceve;
  lblUyari1_ = uyari.lblUyari1;
  lblUyari2_ = uyari.lblUyari2;

  Cmd_Hesap_ = new QPushButton(QStringLiteral("Bilgileri Bir Sonraki Aya Aktar"), this);
  Cmd_Hesap_->setObjectName(QStringLiteral("Cmd_Hesap"));
  Cmd_Cikis_ = new QPushButton(QStringLiteral("Çı&kış (Esc)"), this);
  Cmd_Cikis_->setObjectName(QStringLiteral("Cmd_Cikis"));
  for (QPushButton* b : {Cmd_Hesap_, Cmd_Cikis_}) b->setAutoDefault(false);
  ilerleme_ = new HesapEkrani::IlerlemeCercevesi(true, this);
  iptal_ = KapanisEkrani::IptalDugmesi(ilerleme_);

  auto* sag = new QVBoxLayout;
  sag->addWidget(fraBilgi);
  sag->addWidget(dikkat);
  sag->addWidget(ilerleme_);
  sag->addStretch(1);
  auto* orta = new QHBoxLayout;
  orta->addWidget(kurum_, 3);
  orta->addLayout(sag, 2);
  auto* alt = new QHBoxLayout;
  alt->addStretch(1);
  alt->addWidget(Cmd_Hesap_);
  alt->addWidget(Cmd_Cikis_);
  auto* ana = new QVBoxLayout(this);
  ana->addLayout(aylar);
  ana->addLayout(orta, 1);
  ana->addLayout(alt);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  calistirici_ = new HesapEkrani::HesapCalistirici(this, nullptr, ilerleme_);
  calistirici_->setKilitlenecekler({kurum_, fraBilgi});
  connect(iptal_, &QPushButton::clicked, this, [this] { calistirici_->durdur(); });
  connect(Cmd_Hesap_, &QPushButton::clicked, this, &frmKrmAySonuIslemi::Cmd_Hesap_Click);
  connect(uyari.aktar, &QPushButton::clicked, this, &frmKrmAySonuIslemi::Cmd_AyAktar_Click);
  connect(uyari.vazgec, &QPushButton::clicked, this, &frmKrmAySonuIslemi::Command2_Click);
  connect(Cmd_Cikis_, &QPushButton::clicked, this, &QDialog::close);
  // However the run ends (also with an error), the form is ready again.
  connect(&calistirici_->is(), &mvx::arkaplan::ArkaPlanIsi::bitti, this, [this] {
    Cmd_Hesap_->show();
    Cmd_Cikis_->show();
  });

  txtAktifAy_->setText(Module_Ortak::AyAdiGetir(durum().AktifAy));
  txtSonrakiAy_->setText(durum().AktifAy < 12 ? Module_Ortak::AyAdiGetir(durum().AktifAy + 1) : QString());
  Komut::Calistir(kAd + QStringLiteral(":Form_Load"), [this] { KurumlariYukle(); }, Komut::HataDavranisi::Uyari, this);
  resize(980, 560);
  davranis_->centerOverMainWindow();
}

frmKrmAySonuIslemi::~frmKrmAySonuIslemi() { durum().TopluKurumModu = oncekiTopluKurumModu_; }

void frmKrmAySonuIslemi::bekle() { calistirici_->bekle(); }

void frmKrmAySonuIslemi::KurumlariYukle() {
  mvx::liste::KurumYukleme y;
  y.noSirali = true;
  mvx::liste::KurumlariYukle(durum().SabitDb, secim_, y);
  kurum_->yenile();
}

void frmKrmAySonuIslemi::closeEvent(QCloseEvent* event) {
  if (!calistirici_->kapanabilir()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

// Esc: during a run it asks the run to stop; otherwise it closes the form.
void frmKrmAySonuIslemi::reject() {
  if (calistirici_->durdur()) return;
  QDialog::reject();
}

void frmKrmAySonuIslemi::uyariGoster(bool goster) {
  if (goster)
    mvx::ui::showPanel(fraUyari_, Cmd_Hesap_);
  else
    fraUyari_->hide();
  Cmd_Hesap_->setVisible(!goster);
  Cmd_Cikis_->setVisible(!goster);
}

void frmKrmAySonuIslemi::Cmd_Hesap_Click() {
  if (calistirici_->calisiyor()) return;
  if (durum().AktifAy < 1 || durum().AktifAy > 11) {
    mvx::ui::warning(KapanisEkrani::kAySonuAyUyarisi, QStringLiteral("UYARI"), this);
    return;
  }
  seciliKurumSayisi_ = int(kurum_->kural().isaretliKurumlar().size());
  const QString sonraki = txtSonrakiAy_->text().trimmed();
  lblUyari1_->setText(QStringLiteral("%1 Tane Okulun %2 Ayına Aktarımı Yapılacaktır.").arg(seciliKurumSayisi_).arg(sonraki));
  lblUyari2_->setText(QStringLiteral("%1 Ayında Bu Okullara Ait Daha Önceden Bilgi Varsa Silinecek ve %2 Ayından %1 Ayına "
                                     "Tekrar Aktarılacaktır.")
                          .arg(sonraki, txtAktifAy_->text().trimmed()));
  uyariGoster(true);
}

void frmKrmAySonuIslemi::Command2_Click() { uyariGoster(false); }

void frmKrmAySonuIslemi::Cmd_AyAktar_Click() {
  if (calistirici_->calisiyor()) return;
  if (!haklar_.yazma) {
    KapanisEkrani::YetkiYok(this);
    return;
  }
  uyariGoster(false);
  Kapanis::AySonuIstegi istek;
  istek.kaynakAy = durum().AktifAy;
  istek.kurumlar = kurum_->kural().isaretliKurumlar();
  istek.haftaliktanSaat = CHK_EKDERS_->isChecked();
  bool devam = false;
  Komut::Calistir(kAd + QStringLiteral(":Cmd_AyAktar_Click"), [&] {
    const QString soru = Kapanis::HedefDoluSorusu(
        Kapanis::HedefteKisiOlanKurumlar(durum().donem, istek.kurumlar, istek.kaynakAy + 1), istek.kaynakAy + 1);
    devam = soru.isEmpty() || mvx::ui::showMessage({soru, QStringLiteral("UYARI"), mvx::ui::Icon::Question,
                                                    mvx::ui::Buttons::YesNo, mvx::ui::Answer::No},
                                                   this) == mvx::ui::Answer::Yes;
  }, Komut::HataDavranisi::Uyari, this);
  if (!devam) return;

  Cmd_Hesap_->hide();
  Cmd_Cikis_->hide();
  const Donem donem = durum().donem;
  auto* ilerleme = &calistirici_->ilerleme();
  auto rapor = std::make_shared<Kapanis::KapanisRaporu>();
  calistirici_->baslat(
      QStringLiteral("AySonuAktar"),
      [donem, istek, ilerleme, rapor] {
        mvx::arkaplan::KendiBaglantilari b(donem);
        *rapor = Kapanis::AySonuAktar(b.donem(), istek, *ilerleme);
      },
      [this, rapor] {
        rapor_ = *rapor;
        if (!rapor_.tamam()) mvx::ui::warning(rapor_.metin(), QStringLiteral("UYARI"), this);
      });
}
