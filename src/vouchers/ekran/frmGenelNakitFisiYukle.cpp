/*
 * Asks for a number and stores a definition under it, either copied within the payroll database or
 * loaded from the template. The constructor sets the wording for the chosen operation and fills in
 * the number offered by the caller. cmdTamam_Click then goes through fixed steps: number, write
 * right, check for an existing definition, question, store. A step that fails or is declined
 * leaves the dialog open, and a completed store sets kaydedildi_ and accepts.
 */
#include "vouchers/ekran/frmGenelNakitFisiYukle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "common/ekran/Komut.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FieldWidth.h"
#include "platform/ui/FormBehavior.h"
#include "vouchers/NakitFisiTanimi.h"

frmGenelNakitFisiYukle::frmGenelNakitFisiYukle(int bytIslem, int lngTanimNo, int yeniKod, const Donem& donem,
                                               bool yazmaHakki, QWidget* parent)
    : QDialog(parent), bytIslem_(bytIslem), lngTanimNo_(lngTanimNo), donem_(donem), yazmaHakki_(yazmaHakki) {
  setObjectName(QStringLiteral("frmGenelNakitFisiYukle"));
  const bool kopya = bytIslem_ == 1;
  setWindowTitle(kopya ? QStringLiteral("Kopyala") : QStringLiteral("Standart Tanım Yükle"));
  auto* ana = new QVBoxLayout(this);
  auto* satir = new QHBoxLayout;
  auto* etiket = new QLabel(kopya ? QStringLiteral(" Kopyalanacak tanım hangi kod ile kaydedilsin")
                                  : QStringLiteral(" Yüklenecek tanım hangi kod ile kaydedilsin"),
                            this);
  etiket->setObjectName(QStringLiteral("lblAciklama"));
  satir->addWidget(etiket);
  txtNakitKodu_ = new QLineEdit(QString::number(yeniKod), this);
  txtNakitKodu_->setObjectName(QStringLiteral("txtNakitKodu"));
  txtNakitKodu_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Nine digits at most can be typed, and 999999999 still fits an int, so the later toInt cannot
  // overflow. An empty box is possible and is dealt with in cmdTamam_Click.
  txtNakitKodu_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), this));
  mvx::ui::fitWidthToCharacters(txtNakitKodu_, 9);
  satir->addWidget(txtNakitKodu_);
  ana->addLayout(satir);
  auto* alt = new QHBoxLayout;
  alt->addStretch(1);
  cmdTamam_ = new QPushButton(kopya ? QStringLiteral("&Kopyala (Enter)") : QStringLiteral("&Yükle (Enter)"), this);
  cmdTamam_->setObjectName(QStringLiteral("cmdTamam"));
  cmdTamam_->setAutoDefault(false);
  cmdCikis_ = new QPushButton(QStringLiteral("&Çıkış (Esc)"), this);
  cmdCikis_->setObjectName(QStringLiteral("cmdCikis"));
  cmdCikis_->setAutoDefault(false);
  alt->addWidget(cmdTamam_);
  alt->addWidget(cmdCikis_);
  ana->addLayout(alt);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->bindCaptionKeys();
  davranis_->setFocusColourEnabled(true);
  davranis_->setWriteRight(yazmaHakki_);
  davranis_->centerOverMainWindow();
  connect(cmdTamam_, &QPushButton::clicked, this, &frmGenelNakitFisiYukle::cmdTamam_Click);
  connect(cmdCikis_, &QPushButton::clicked, this, &QDialog::reject);
  txtNakitKodu_->setFocus();
  txtNakitKodu_->selectAll();
}

void frmGenelNakitFisiYukle::cmdTamam_Click() {
  // An empty box converts to 0 and is refused together with a typed 0.
  const int kod = txtNakitKodu_->text().trimmed().toInt();
  if (kod < 1) {
    mvx::ui::warning(QStringLiteral("Geçersiz nakit fişi kodu girdiniz."), QStringLiteral("Geçersiz bilgi"), this);
    return;
  }
  // The right is checked before the database is asked and before the user has to answer the
  // replace question.
  if (!davranis_->requireWriteRight()) return;
  bool var = false;
  // A failed check must end here: var would still be false, and an existing definition would be
  // replaced without the question.
  if (!Komut::Calistir(QStringLiteral("frmGenelNakitFisiYukle:cmdTamam_Click"),
                       [&] { var = NakitFisi::TanimVar(donem_.BordroDb, kod); }, Komut::HataDavranisi::Uyari, this))
    return;
  if (var) {
    mvx::ui::MessageRequest soru;
    soru.text = QStringLiteral("Bu kodda bir nakit fişi tanımı mevcuttur. Kayıtlı olan tanım silinecektir.\r\n\r\n"
                               "Devam etmek istiyor musunuz?");
    soru.title = QStringLiteral("Aynı kodda bir kayıt bulundu");
    soru.icon = mvx::ui::Icon::Question;
    soru.buttons = mvx::ui::Buttons::YesNo;
    // No is preset, so a hasty Enter does not replace the stored definition.
    soru.defaultAnswer = mvx::ui::Answer::No;
    if (mvx::ui::showMessage(soru, this) != mvx::ui::Answer::Yes) return;
  }
  // Both branches write to the payroll database, but lngTanimNo_ means different things: 3 is the
  // definition numbered 3 when copying, and the third entry of the standard list when loading.
  const bool tamam = Komut::Calistir(
      QStringLiteral("frmGenelNakitFisiYukle:cmdTamam_Click"),
      [&] {
        if (bytIslem_ == 1)
          NakitFisi::TanimKopyala(donem_.BordroDb, donem_.BordroDb, lngTanimNo_, kod, yazmaHakki_);
        else
          NakitFisi::StandartTanimYukle(donem_.BordroDb, donem_.ProgramYolu, lngTanimNo_, kod, yazmaHakki_);
      },
      Komut::HataDavranisi::Uyari, this);
  // After a failure the dialog stays open with the number still in the box, so the user can try
  // again or choose another.
  if (!tamam) return;
  kaydedildi_ = true;
  accept();
}
