/*
 * Builds and runs the dialog that replaces one old text with a new one in the ticked institutions.
 * Ac turns the request's operation code into islem_, which then picks the captions, the old values
 * offered and the work done. The constructor lays out the widgets first and loads the data last,
 * because both loads write into them. A click on the start button passes through check, question,
 * run, reload and report in that order, and each of the first three can end it. The institution
 * grid is shared: secim_ works on kurumlar_, and the frame kurum_ works on secim_.
 */
#include "bulk/ekran/frmTopluBilgiDegistirme.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "bulk/ekran/TopluEkranOrtak.h"
#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "common/KurumSecimKurali.h"
#include "common/Metinler.h"
#include "common/ekran/Komut.h"
#include "common/ekran/KurumSecimCercevesi.h"
#include "common/ekran/ListeFormu.h"
#include "platform/message/MessageService.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"

using TopluBilgiDegistirme::Islem;

QWidget* frmTopluBilgiDegistirme::Ac(const EkranIstegi& istek) {
  // A request without this property gives an empty string, which IslemOku judges like any other
  // code.
  const Islem islem = TopluBilgiDegistirme::IslemOku(istek.ozellikler.value(QStringLiteral("IslemKodu")).toString());
  if (islem == Islem::Yok) {
    mvx::ui::warning(QStringLiteral("Geçersiz işlem kodu: ekran açılmadı."), QStringLiteral("UYARI"), istek.sahip);
    return nullptr;
  }
  // No parent is passed, so the constructor falls back to istek.sahip as the dialog's parent and
  // owner.
  return new frmTopluBilgiDegistirme(istek, islem);
}

// secim_ is built on kurumlar_, so kurumlar_ must stay declared before it in the class. The 3
// given to secim_ matches the column headed "Seç" below.
frmTopluBilgiDegistirme::frmTopluBilgiDegistirme(const EkranIstegi& istek, Islem islem, QWidget* parent)
    : QDialog(parent ? parent : istek.sahip), haklar_(istek.haklar), islem_(islem), kurumlar_(0, 3), secim_(kurumlar_, 3) {
  setObjectName(kAd);
  setWindowTitle(genelmodule::FormCaption(TopluBilgiDegistirme::Baslik(islem)));

  auto* uyari = new QGroupBox(this);
  uyari->setObjectName(QStringLiteral("fraUyari"));
  auto* ud = new QVBoxLayout(uyari);
  for (const QString& m : {QStringLiteral("İşleme başlamadan önce mutlaka bilgilerinizin YEDEĞİNİ alınız."),
                           QStringLiteral("Eski bilginin geçtiği bütün kurumlardan, aylardan ve dosyalardan değişiklik "
                                          "yapılarak, yeni hale getirilir.")}) {
    auto* l = new QLabel(m, uyari);
    l->setWordWrap(true);
    ud->addWidget(l);
  }

  auto* bilgi = new QGroupBox(this);
  bilgi->setObjectName(QStringLiteral("fraBilgi"));
  auto* form = new QFormLayout(bilgi);
  cmbEski_ = new QComboBox(bilgi);
  cmbEski_->setObjectName(QStringLiteral("cmbEski"));
  // The old value may be typed as well as picked, which is why the click handler reads the text
  // and not the index.
  cmbEski_->setEditable(true);
  cmbEski_->setMinimumContentsLength(30);
  txtYeni_ = new QLineEdit(bilgi);
  txtYeni_->setObjectName(QStringLiteral("txtYeni"));
  form->addRow(TopluBilgiDegistirme::EskiEtiketi(islem), cmbEski_);
  form->addRow(TopluBilgiDegistirme::YeniEtiketi(islem), txtYeni_);

  kurumlar_.setText(0, 1, QStringLiteral("No"));
  kurumlar_.setText(0, 2, QStringLiteral("Kurum Adı"));
  kurumlar_.setText(0, 3, QStringLiteral("Seç"));
  kurumlar_.setFormat(mvx::grid::CellRange::column(1), mvx::grid::CellFormat::integer());
  kurum_ = new mvx::liste::KurumSecimCercevesi(secim_, {}, this);
  ilerleme_ = new mvx::liste::ListeIlerlemeCercevesi(true, this);
  ilerleme_->setObjectName(QStringLiteral("fraIslemEkrani"));
  cmdIslem_ = new QPushButton(QStringLiteral("İşlemi Başlat"), this);
  cmdIslem_->setObjectName(QStringLiteral("cmdIslem"));
  auto* cikis = new QPushButton(QStringLiteral("Çı&kış (Esc)"), this);
  cikis->setObjectName(QStringLiteral("Cmd_Cikis"));
  // Push buttons in a QDialog are auto-default, so without this Enter in the new value field could
  // start the operation.
  for (QPushButton* b : {cmdIslem_, cikis}) b->setAutoDefault(false);

  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch(1);
  dugmeler->addWidget(cmdIslem_);
  dugmeler->addWidget(cikis);
  auto* sol = new QVBoxLayout;
  sol->addWidget(uyari);
  sol->addWidget(bilgi);
  sol->addStretch(1);
  auto* ust = new QHBoxLayout;
  ust->addLayout(sol, 1);
  ust->addWidget(kurum_, 1);
  auto* ana = new QVBoxLayout(this);
  ana->addLayout(ust, 1);
  ana->addWidget(ilerleme_);
  ana->addLayout(dugmeler);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->bindCaptionKeys();
  connect(cmdIslem_, &QPushButton::clicked, this, &frmTopluBilgiDegistirme::cmdIslem_Click);
  connect(cikis, &QPushButton::clicked, this, &QDialog::close);

  // Both loads form one command: if KurumYukle throws, ComboYukle is not reached and the list of
  // old values stays empty.
  Komut::Calistir(kAd + QStringLiteral(":Form_Load"), [this] {
    mvx::ui::BusyCursor kum;
    KurumYukle();
    ComboYukle();
  }, Komut::HataDavranisi::Uyari, this);
  resize(980, 560);
  davranis_->centerOverMainWindow();
}

frmTopluBilgiDegistirme::~frmTopluBilgiDegistirme() = default;

void frmTopluBilgiDegistirme::closeEvent(QCloseEvent* event) {
  // While the progress frame holds the close back, the base handler must not run, or the dialog
  // would go away under a run that still uses it.
  if (ilerleme_->kapanisiDurdur(event)) return;
  QDialog::closeEvent(event);
}

void frmTopluBilgiDegistirme::KurumYukle() {
  mvx::liste::KurumYukleme y;
  y.noSirali = true;
  mvx::liste::KurumlariYukle(durum().SabitDb, secim_, y);
  kurum_->yenile();
}

void frmTopluBilgiDegistirme::ComboYukle() {
  const QString yazilan = cmbEski_->currentText();
  cmbEski_->clear();
  // Read from the database on each call, so that the list shows the names as they stand after a
  // run.
  cmbEski_->addItems(TopluBilgiDegistirme::EskiDegerler(durum().SabitDb, islem_));
  cmbEski_->setCurrentIndex(0);
  Q_UNUSED(yazilan);
}

void frmTopluBilgiDegistirme::cmdIslem_Click() {
  if (ilerleme_->calisiyor()) return;
  if (!haklar_.yazma) {
    TopluEkran::YetkiYok(this);
    return;
  }
  // Texts and ticks are taken once here. The check, the question and the run all use these same
  // values.
  const QString eski = cmbEski_->currentText().trimmed(), yeni = txtYeni_->text().trimmed();
  const auto kurumlar = kurum_->kural().isaretliKurumlar();
  // Denetle refuses by throwing; Calistir then returns false and the question is never asked.
  if (!Komut::Calistir(kAd + QStringLiteral(":cmdIslem_Click"),
                       [&] { TopluBilgiDegistirme::Denetle(durum().SabitDb, islem_, eski, yeni); },
                       Komut::HataDavranisi::Uyari, this))
    return;
  // No is the preset answer, and whatever is not Yes ends the click without a change.
  if (mvx::ui::showMessage({TopluBilgiDegistirme::Soru(islem_, eski, yeni, int(kurumlar.size())), QStringLiteral("DİKKAT"),
                            mvx::ui::Icon::Question, mvx::ui::Buttons::YesNo, mvx::ui::Answer::No},
                           this) != mvx::ui::Answer::Yes)
    return;
  // Set inside the nested lambda and read right after calistir, which therefore has to finish the
  // work before it returns.
  bool tamam = false;
  ilerleme_->calistir(cmdIslem_, [&] {
    tamam = Komut::Calistir(kAd + QStringLiteral(":cmdIslem_Click"), [&] {
      sonuc_ = TopluBilgiDegistirme::Degistir(durum().donem, islem_, eski, yeni, kurumlar, *ilerleme_);
    }, Komut::HataDavranisi::Uyari, this);
    return tamam;
  });
  if (!tamam) return;
  // The result of this reload is ignored, so the report below follows even when the list could not
  // be read.
  Komut::Calistir(kAd + QStringLiteral(":ComboYukle"), [this] { ComboYukle(); }, Komut::HataDavranisi::Uyari, this);
  // A run that ended without an exception is still reported as incomplete, with the warning icon,
  // when ortakDegisti is false.
  const bool hepsi = sonuc_.ortakDegisti;
  mvx::ui::showMessage({(hepsi ? QStringLiteral("Değişiklik İşlemi Tamamlandı...\n\n")
                               : QStringLiteral("Değişiklik işlemi tamamlanamadı.\n\n")) +
                            sonuc_.metin(),
                        QStringLiteral("Bilgi"), hepsi ? mvx::ui::Icon::Information : mvx::ui::Icon::Warning,
                        mvx::ui::Buttons::Ok, mvx::ui::Answer::Ok},
                       this);
}
