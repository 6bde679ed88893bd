/*
 * Recounts the children of the month's people for the ticked institutions, after a confirmation
 * and with progress and a closing report. The constructor builds the dialog and fills one
 * institution sheet, which the selection object works on and the institution frame shows. A click
 * on the transfer button passes its guards in order (run in progress, write right, period,
 * confirmation), takes the ticked institutions and hands the work to the progress frame, which can
 * also hold back the closing of the window.
 */
#include "bulk/ekran/frmCocukSayilariGuncelle.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "bulk/CocukSayilari.h"
#include "bulk/ekran/TopluEkranOrtak.h"
#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "common/KurumSecimKurali.h"
#include "common/Metinler.h"
#include "common/ekran/Komut.h"
#include "common/ekran/KurumSecimCercevesi.h"
#include "common/ekran/ListeFormu.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FormBehavior.h"
#include "shell/AyDegisimi.h"

// The selection object is built on kurumlar_, so the sheet has to stay declared before it in the
// class. The 3 is both the sheet's last column and the one headed "Seç".
frmCocukSayilariGuncelle::frmCocukSayilariGuncelle(const EkranIstegi& istek, QWidget* parent)
    : QDialog(parent ? parent : istek.sahip), haklar_(istek.haklar), kurumlar_(0, 3), secim_(kurumlar_, 3) {
  setObjectName(kAd);
  Kabuk::AyaBagli(this);
  setWindowTitle(genelmodule::FormCaption(
      QStringLiteral("PERSONEL YAKINLARINDAN GİRİLEN ÇOCUK SAYILARININ PERSONEL BİLGİLERİNE AKTARIMI")));

  auto* aciklama = new QGroupBox(this);
  aciklama->setObjectName(QStringLiteral("fraAciklama"));
  auto* ad = new QVBoxLayout(aciklama);
  for (const QString& metin :
       {QStringLiteral("Personel Yakınlarında girilen çocuklar doğum tarihlerine göre hesaplanarak, Personel Bilgilerinde "
                       "ki Hesaplanacak Çocuk Sayıları 0-6 Yaş ve 7-18 Yaş olarak güncellenir."),
        QStringLiteral("Çocukların yaşı hesaplanırken Aktif olan ayın 15'i baz alınarak hesaplanır. Doğumundan ayın "
                       "15'ine kadar 72 ay dolduruldu ise 7-18 grubuna dahil edilir.")}) {
    auto* l = new QLabel(metin, aciklama);
    l->setWordWrap(true);
    ad->addWidget(l);
  }

  kurumlar_.setText(0, 1, QStringLiteral("No"));
  kurumlar_.setText(0, 2, QStringLiteral("Kurum Adı"));
  kurumlar_.setText(0, 3, QStringLiteral("Seç"));
  kurumlar_.setFormat(mvx::grid::CellRange::column(1), mvx::grid::CellFormat::integer());
  kurum_ = new mvx::liste::KurumSecimCercevesi(secim_, {}, this);
  ilerleme_ = new mvx::liste::ListeIlerlemeCercevesi(true, this);
  Cmd_Hesap_ = new QPushButton(QStringLiteral("Çocuk Sayılarını Aktar"), this);
  Cmd_Hesap_->setObjectName(QStringLiteral("Cmd_Hesap"));
  auto* cikis = new QPushButton(QStringLiteral("Çı&kış (Esc)"), this);
  cikis->setObjectName(QStringLiteral("Cmd_Cikis"));
  // Qt makes a dialog's push buttons auto-default, so without this Enter could press one of them.
  for (QPushButton* b : {Cmd_Hesap_, cikis}) b->setAutoDefault(false);

  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch(1);
  dugmeler->addWidget(Cmd_Hesap_);
  dugmeler->addWidget(cikis);
  auto* ana = new QVBoxLayout(this);
  ana->addWidget(aciklama);
  ana->addWidget(kurum_, 1);
  ana->addWidget(ilerleme_);
  ana->addLayout(dugmeler);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->bindCaptionKeys();
  connect(Cmd_Hesap_, &QPushButton::clicked, this, &frmCocukSayilariGuncelle::Cmd_Hesap_Click);
  connect(cikis, &QPushButton::clicked, this, &QDialog::close);

  // The load comes after the layout because it needs the sheet, the selection and the frame in
  // place; yenile follows the filling so that the frame takes up the rows just read.
  Komut::Calistir(kAd + QStringLiteral(":Form_Load"), [this] {
    mvx::liste::KurumYukleme y;
    y.noSirali = true;
    mvx::liste::KurumlariYukle(durum().SabitDb, secim_, y);
    kurum_->yenile();
  }, Komut::HataDavranisi::Uyari, this);
  resize(760, 560);
  davranis_->centerOverMainWindow();
}

frmCocukSayilariGuncelle::~frmCocukSayilariGuncelle() = default;

void frmCocukSayilariGuncelle::closeEvent(QCloseEvent* event) {
  if (ilerleme_->kapanisiDurdur(event)) return;
  QDialog::closeEvent(event);
}

void frmCocukSayilariGuncelle::Cmd_Hesap_Click() {
  if (ilerleme_->calisiyor()) return;
  if (!haklar_.yazma) {
    TopluEkran::YetkiYok(this);
    return;
  }
  // Month 12 still goes on to the question; 13 and above count as difference periods and end here
  // with a warning.
  if (durum().AktifAy > 12) {
    mvx::ui::warning(Toplu::kFarkDonemiCocukSayisi, QStringLiteral("UYARI !"), this);
    return;
  }
  if (mvx::ui::showMessage({QStringLiteral("Personel Bilgilerine Çocuk Sayılarını Aktaracağınıza Emin misiniz?"),
                            QStringLiteral("UYARI !"), mvx::ui::Icon::Warning, mvx::ui::Buttons::YesNo,
                            mvx::ui::Answer::No},
                           this) != mvx::ui::Answer::Yes)
    return;
  // A copy taken before the run, so ticks changed later do not alter what is being processed.
  const auto secilenler = kurum_->kural().isaretliKurumlar();
  // The lambdas write tamam and rapor_ by reference, and tamam is read right after calistir, so
  // the run has to be over when calistir returns.
  bool tamam = false;
  ilerleme_->calistir(Cmd_Hesap_, [&] {
    tamam = Komut::Calistir(kAd + QStringLiteral(":Cmd_Hesap_Click"), [&] {
      rapor_ = Toplu::CocukSayilariniAktar(durum().donem, secilenler, *ilerleme_);
    }, Komut::HataDavranisi::Uyari, this);
    return tamam;
  });
  // After a failure there is no closing message, and rapor_ keeps the report of the previous
  // finished run, since it is assigned only when the transfer returns.
  if (!tamam) return;
  mvx::ui::info(QStringLiteral("Çocuk sayıları aktarımı bitti.\n\n") + rapor_.metin(QStringLiteral("personel güncellendi")),
                QStringLiteral("Bilgi"), this);
}
