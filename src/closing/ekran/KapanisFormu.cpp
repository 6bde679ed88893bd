/*
 * Carries a closing from the institution grid through the confirmation panel to a run on a worker
 * thread. Derived forms supply the texts, the checks and the run as virtual functions, and must
 * call yerlestir once their own widgets exist, since the constructor creates the parts without
 * placing them. The main button checks and shows the panel, the panel's transfer button asks about
 * replaced data and starts the run, and the run's end brings the buttons back. The report travels
 * from worker to form in a shared object.
 */
#include "closing/ekran/KapanisFormu.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "closing/ekran/KapanisEkranOrtak.h"
#include "common/ArkaPlanIsi.h"
#include "common/durum/Durum.h"
#include "common/KurumSecimKurali.h"
#include "common/Metinler.h"
#include "common/ekran/Komut.h"
#include "common/ekran/KurumSecimCercevesi.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/WindowPlacement.h"
#include "runs/ekran/HesapBilesenleri.h"

// The requesting screen becomes the parent when none is given. secim_ works on kurumlar_, so the
// grid has to be declared, and thereby constructed, before it.
KapanisFormu::KapanisFormu(const EkranIstegi& istek, const QString& ad, const Metinler& metinler, QWidget* parent)
    : QDialog(parent ? parent : istek.sahip), haklar_(istek.haklar), ad_(ad), kurumlar_(0, 3), secim_(kurumlar_, 3) {
  setObjectName(ad);
  // Set before the warning panel is built, because the panel copies this title.
  setWindowTitle(genelmodule::FormCaption(metinler.baslik));
  // The mode is program-wide state; the old value is kept so that the destructor can put it back,
  // whatever it was.
  oncekiTopluKurumModu_ = durum().TopluKurumModu;
  durum().TopluKurumModu = true;

  KapanisEkrani::KurumBasliklari(kurumlar_);
  kurum_ = new mvx::liste::KurumSecimCercevesi(secim_, {}, this);
  dikkat_ = KapanisEkrani::DikkatCercevesi(this, metinler.notlar);
  KapanisEkrani::UyariCercevesi uyari(this, metinler.aktar);
  fraUyari_ = uyari.cerceve;
  lblUyari1_ = uyari.lblUyari1;
  lblUyari2_ = uyari.lblUyari2;
  Cmd_Hesap_ = new QPushButton(metinler.hesap, this);
  Cmd_Hesap_->setObjectName(QStringLiteral("Cmd_Hesap"));
  Cmd_Cikis_ = new QPushButton(QStringLiteral("Çı&kış (Esc)"), this);
  Cmd_Cikis_->setObjectName(QStringLiteral("Cmd_Cikis"));
  for (QPushButton* b : {Cmd_Hesap_, Cmd_Cikis_}) b->setAutoDefault(false);
  ilerleme_ = new HesapEkrani::IlerlemeCercevesi(true, this);
  iptal_ = KapanisEkrani::IptalDugmesi(ilerleme_);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  calistirici_ = new HesapEkrani::HesapCalistirici(this, nullptr, ilerleme_);
  // The institution frame is handed over for locking, so the ticks cannot change under a run.
  calistirici_->setKilitlenecekler({kurum_});
  connect(iptal_, &QPushButton::clicked, this, [this] { calistirici_->durdur(); });
  connect(Cmd_Hesap_, &QPushButton::clicked, this, &KapanisFormu::Cmd_Hesap_Click);
  connect(uyari.aktar, &QPushButton::clicked, this, &KapanisFormu::Cmd_AyAktar_Click);
  connect(uyari.vazgec, &QPushButton::clicked, this, &KapanisFormu::Command2_Click);
  connect(Cmd_Cikis_, &QPushButton::clicked, this, &QDialog::close);
  // However the run ends (also with an error), the form is ready again.
  connect(&calistirici_->is(), &mvx::arkaplan::ArkaPlanIsi::bitti, this, [this] {
    Cmd_Hesap_->show();
    Cmd_Cikis_->show();
  });
}

KapanisFormu::~KapanisFormu() { durum().TopluKurumModu = oncekiTopluKurumModu_; }

void KapanisFormu::yerlestir(QLayout* ust, QWidget* ek) {
  auto* sag = new QVBoxLayout;
  if (ek) sag->addWidget(ek);
  sag->addWidget(dikkat_);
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
  if (ust) ana->addLayout(ust);
  ana->addLayout(orta, 1);
  ana->addLayout(alt);
  // The grid is loaded here, after the layout is complete, and under the command wrapper, so that
  // a database error is dealt with there.
  Komut::Calistir(ad_ + QStringLiteral(":Form_Load"), [this] { KurumlariYukle(); }, Komut::HataDavranisi::Uyari, this);
  resize(980, 560);
  davranis_->centerOverMainWindow();
}

void KapanisFormu::bekle() { calistirici_->bekle(); }

void KapanisFormu::KurumlariYukle() {
  mvx::liste::KurumYukleme y;
  y.noSirali = true;
  mvx::liste::KurumlariYukle(durum().SabitDb, secim_, y);
  kurum_->yenile();
}

void KapanisFormu::closeEvent(QCloseEvent* event) {
  // The runner decides whether the form may go; an ignored event leaves it open with its worker.
  if (!calistirici_->kapanabilir()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

// Esc: during a run it asks the run to stop; otherwise it closes the form.
void KapanisFormu::reject() {
  // A true result means that there was a run to stop, so this Esc is used up and the form stays.
  if (calistirici_->durdur()) return;
  QDialog::reject();
}

void KapanisFormu::uyariGoster(bool goster) {
  // Over its screen, as the program's other questions.
  if (goster)
    mvx::ui::showPanel(fraUyari_, nullptr);
  else
    fraUyari_->hide();
  // The two buttons give way while the question is open, so the panel cannot be asked for twice.
  Cmd_Hesap_->setVisible(!goster);
  Cmd_Cikis_->setVisible(!goster);
}

void KapanisFormu::Cmd_Hesap_Click() {
  if (calistirici_->calisiyor()) return;
  if (const QString e = engel(); !e.isEmpty()) {
    mvx::ui::warning(e, QStringLiteral("UYARI"), this);
    return;
  }
  // The count is taken at the click, so the text matches the ticks of that moment.
  const QStringList m = uyariMetinleri(int(kurum_->kural().isaretliKurumlar().size()));
  // value() gives an empty string for a missing entry, so a closing may return fewer than two
  // texts.
  lblUyari1_->setText(m.value(0));
  lblUyari2_->setText(m.value(1));
  uyariGoster(true);
}

void KapanisFormu::Command2_Click() { uyariGoster(false); }

void KapanisFormu::Cmd_AyAktar_Click() {
  if (calistirici_->calisiyor()) return;
  // The write right is tested here, at the step that changes data; the panel itself opens without
  // it.
  if (!haklar_.yazma) {
    KapanisEkrani::YetkiYok(this);
    return;
  }
  uyariGoster(false);
  const QList<Kapanis::KurumSecimi> kurumlar = kurum_->kural().isaretliKurumlar();
  // Starts as false, so an error while the question is being worked out ends in no run. An empty
  // question counts as consent, and No is the preselected answer.
  bool devam = false;
  Komut::Calistir(ad_ + QStringLiteral(":Cmd_AyAktar_Click"), [&] {
    const QString soru = doluSorusu(kurumlar);
    devam = soru.isEmpty() || mvx::ui::showMessage({soru, QStringLiteral("UYARI"), mvx::ui::Icon::Question,
                                                    mvx::ui::Buttons::YesNo, mvx::ui::Answer::No},
                                                   this) == mvx::ui::Answer::Yes;
  }, Komut::HataDavranisi::Uyari, this);
  if (!devam) return;

  Cmd_Hesap_->hide();
  Cmd_Cikis_->hide();
  // Period and institutions are copied into the job, so the worker does not read the program's
  // shared state.
  const Donem donem = durum().donem;
  auto* ilerleme = &calistirici_->ilerleme();
  // Shared by both lambdas: the worker fills it, and the completion step copies it into rapor_ for
  // sonRapor().
  auto rapor = std::make_shared<Kapanis::KapanisRaporu>();
  calistirici_->baslat(
      QStringLiteral("Aktar"),
      [donem, kurumlar, ilerleme, rapor, is = calistirici()] {
        // The worker opens connections of its own for the period, as Qt database connections may
        // not be used across threads.
        mvx::arkaplan::KendiBaglantilari b(donem);
        *rapor = is(b.donem(), kurumlar, *ilerleme);
      },
      [this, rapor] {
        rapor_ = *rapor;
        // An incomplete run shows the report's own text as a warning and skips tamamlandi, so a
        // follow-up is offered after complete runs alone.
        if (!rapor_.tamam())
          mvx::ui::warning(rapor_.metin(), QStringLiteral("UYARI"), this);
        else {
          mvx::ui::showMessage({tamamMesaji(rapor_), windowTitle(), mvx::ui::Icon::Information,
                                mvx::ui::Buttons::Ok, mvx::ui::Answer::Ok},
                               this);
          tamamlandi(rapor_);
        }
      });
}

void KapanisFormu::tamamlandi(const Kapanis::KapanisRaporu&) {}
