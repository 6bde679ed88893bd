/*
 * Shows a modal dialog with one check box and keeps its state in the file named by
 * Durum::MenuSecimDosyasi. That path must be set before the form is built, because the constructor
 * already reads the file and may write it. MenuSecimiGoster does this by calling
 * MenuSecimDosyasi() first. The value loaded is remembered, and the TAMAM button compares the box
 * with it to decide whether to ask before saving.
 */
#include "shell/giris/Frm_MenuSecimi.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Dosyalar.h"
#include "common/durum/Durum.h"
#include "common/ekran/Formlar.h"
#include "common/Okuyucular.h"
#include "platform/io/FileSystem.h"
#include "platform/io/LineFile.h"
#include "platform/ui/FormBehavior.h"
#include "platform/message/MessageService.h"

Frm_MenuSecimi::Frm_MenuSecimi(QWidget* sahip) : QDialog(sahip) {
  setObjectName(QStringLiteral("Frm_MenuSecimi"));
  setWindowTitle(QStringLiteral("MENÜ SEÇİMİ"));

  auto* cerceve = new QGroupBox(
      QStringLiteral(" EKDERS KARŞILIĞI ÇALIŞAN SGK'LI PERSONEL TAKİBİ YAPIYORSANIZ "), this);
  cerceve->setObjectName(QStringLiteral("Frame1"));
  CHK_SGK_MENU_ = new QCheckBox(QStringLiteral("Sadeleştirilmiş Menü Kullanılsın."), cerceve);
  CHK_SGK_MENU_->setObjectName(QStringLiteral("CHK_SGK_MENU"));
  auto* cerceveDuzeni = new QVBoxLayout(cerceve);
  const QString aciklamalar[] = {
      QStringLiteral("Bu Seçecek İşaretlenirse, Kullandığınız Menü Yerine, Sadeleştirilmiş Daha Küçük Bir Menü "
                     "Çalışır."),
      QStringLiteral("Sadeleştirilmiş Menüde Sadece Ek Ders Karşılığı Çalışan  SGK'lı Personellerle İlgili "
                     "İşlemleri ve SGK İle İlgili Takiplerinizi Yapabilirsiniz."),
      QStringLiteral("Genellikle SGK'lı Personeller İle Çalışıyorsanız, Bu Seçeneği İşaretleyebilirsiniz."),
      QStringLiteral("Hangi Menüde Çalışırsanız Çalışın, HİÇ BİR BİLGİ BOZULMAZ VE KAYBOLMAZ. Herhangi Bir Menüde "
                     "Yaptığınız İşlem Öbür Menüye de  Yansır."),
      QStringLiteral("Her Şeyin Çalıştığı Büyük Menüye, Ana Menünün Sol Alt Köşesindeki \"Menü Değiştir\" "
                     "Düğmesi İle İstediğiniz Zaman Geri Dönebilirsiniz."),
  };
  // Numbers the labels from 1 in array order, so the five texts become Label1 to Label5;
  // reordering the texts moves the names with them.
  int sira = 1;
  for (const QString& metin : aciklamalar) {
    auto* etiket = new QLabel(metin, cerceve);
    etiket->setObjectName(QStringLiteral("Label%1").arg(sira++));
    etiket->setWordWrap(true);
    cerceveDuzeni->addWidget(etiket);
  }
  cerceveDuzeni->addWidget(CHK_SGK_MENU_);

  CMD_CIKIS_ = new QPushButton(QStringLiteral("TAMAM"), this);
  CMD_CIKIS_->setObjectName(QStringLiteral("CMD_CIKIS"));
  // Push buttons in a QDialog are auto-default, which would let Enter pressed on the check box
  // click TAMAM.
  CMD_CIKIS_->setAutoDefault(false);
  connect(CMD_CIKIS_, &QPushButton::clicked, this, &Frm_MenuSecimi::CMD_CIKIS_Click);

  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch();
  dugmeler->addWidget(CMD_CIKIS_);
  auto* duzen = new QVBoxLayout(this);
  duzen->addWidget(cerceve);
  duzen->addLayout(dugmeler);
  setMinimumWidth(520);

  auto* davranis = new mvx::ui::FormBehavior(this);
  // QDialog's own Esc rejects the form and would drop a changed tick without the question; through
  // the button it takes the same path as TAMAM.
  davranis->bindKey(QKeyCombination(Qt::Key_Escape), CMD_CIKIS_);

  genelmodule::CenterForm(this);
  SecimiOku();
}

void Frm_MenuSecimi::showEvent(QShowEvent* olay) {
  QDialog::showEvent(olay);
  // The dialog itself takes the focus, not the check box.
  setFocus(Qt::ActiveWindowFocusReason);
}

void Frm_MenuSecimi::SecimiOku() {
  // The user's own choice; a user without one starts from the program folder's choice of earlier
  // versions (else 0), which becomes his own.
  const QString& dosya = durum().MenuSecimDosyasi;
  if (!mvx::io::fileExists(dosya)) {
    CHK_SGK_MENU_->setChecked(genelmodule::SadeMenuOku());
    // Writing at once creates the file, so GirisGoster does not offer this form again at the next
    // login, even if the user changes nothing here.
    SecimiYaz();
  }
  // Only the number 1 ticks the box; anything else (a line that is no number included) is 0.
  const auto satirlar = mvx::io::readLines(dosya);
  // The order of the tests matters: first() may only be called on a list that was read and has a
  // line. " 1 " is trimmed to "1" and gives true; " 0 ", an empty file or an unreadable one gives
  // false.
  const bool sade = satirlar && !satirlar->isEmpty() && MGenel::NullToCurrency(satirlar->first().trimmed()) == Para(1);
  CHK_SGK_MENU_->setChecked(sade);
  // Taken from the file, not from the earlier default, so it is the stored state that
  // CMD_CIKIS_Click compares with.
  yuklenenDeger_ = sade ? 1 : 0;
}

bool Frm_MenuSecimi::SecimiYaz() {
  // The folder may not exist before the first save; mkpath makes the missing parents and accepts a
  // folder already there.
  QDir().mkpath(QFileInfo(durum().MenuSecimDosyasi).absolutePath());
  // The value as a print statement writes a number: a blank before and after it.
  mvx::io::LineFileWriter yazici(durum().MenuSecimDosyasi, mvx::io::TextEncoding::Cp1254);
  yazici.print(QStringLiteral(" %1 ").arg(CHK_SGK_MENU_->isChecked() ? 1 : 0));
  if (yazici.save()) return true;
  mvx::ui::error(yazici.errorString(), {}, this);
  return false;
}

void Frm_MenuSecimi::CMD_CIKIS_Click() {
  // Only the final state counts: loaded 0, ticked and unticked again is still 0, and no question
  // comes.
  if ((CHK_SGK_MENU_->isChecked() ? 1 : 0) != yuklenenDeger_) {
    mvx::ui::MessageRequest soru;
    // The window in use stays until the program is started again: the question says so, and
    // asks nothing of a restart the program does not make.
    soru.text = QStringLiteral(
        "MENÜ SEÇİMİNDE DEĞİŞİKLİK YAPILMIŞ.\n"
        "YENİ SEÇİLEN MENÜ, PROGRAMI BİR SONRAKİ AÇIŞINIZDA DEVREYE GİRECEKTİR;\n"
        "ŞU ANKİ ÇALIŞMANIZ BU MENÜDE SÜRER.\n"
        "\n"
        "SEÇİMİNİZ KAYDEDİLSİN Mİ?");
    soru.title = QStringLiteral("DİKKAT");
    soru.icon = mvx::ui::Icon::Critical;
    soru.buttons = mvx::ui::Buttons::YesNo;
    soru.defaultAnswer = mvx::ui::Answer::Yes;
    if (mvx::ui::showMessage(soru, this) != mvx::ui::Answer::Yes) return;
  }
  // An unchanged choice is written again too. When the write fails, SecimiYaz has shown the error
  // and the form stays open.
  if (SecimiYaz()) accept();
}
