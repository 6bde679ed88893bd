#include "closing/ekran/frmYedekAlAc.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "closing/YedekAcma.h"
#include "closing/ekran/Frm_YedekAcma.h"
#include "closing/ekran/Frm_YedekAlma.h"
#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/Program.h"
#include "common/VeritabaniAc.h"
#include "common/ekran/VeritabaniAcma.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FormBehavior.h"

frmYedekAlAc::frmYedekAlAc(const EkranIstegi& istek, QWidget* parent)
    : QDialog(parent ? parent : istek.sahip), istek_(istek) {
  setObjectName(kAd);
  setWindowTitle(QString());
  genelmodule::CloseBordroDb();

  lblOkulNo_ = new QLabel(QStringLiteral("Okul Numarası : %1   Çalışma Yılı : %2")
                              .arg(durum().AktifKurumNo)
                              .arg(durum().CalismaYili),
                          this);
  lblOkulNo_->setObjectName(QStringLiteral("lblOkulNo"));
  Label1_ = new QLabel(QStringLiteral("Bu programın çalışması sırasında diğer kullanıcılar programı kullanmamalıdır !"), this);
  Label1_->setObjectName(QStringLiteral("Label1"));
  Label1_->setWordWrap(true);
  Label1_->setAlignment(Qt::AlignCenter);
  QFont kalin = Label1_->font();
  kalin.setBold(true);
  Label1_->setFont(kalin);
  auto* cmdCikis = new QPushButton(QStringLiteral("Yedek Al"), this);
  cmdCikis->setObjectName(QStringLiteral("cmdCikis"));
  auto* Command1 = new QPushButton(QStringLiteral("Yedek Aç"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  auto* Command2 = new QPushButton(QStringLiteral("&Vazgeç"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  for (QPushButton* b : {cmdCikis, Command1, Command2}) b->setAutoDefault(false);
  connect(cmdCikis, &QPushButton::clicked, this, [this] { formAc(false); });
  connect(Command1, &QPushButton::clicked, this, [this] { formAc(true); });
  connect(Command2, &QPushButton::clicked, this, &frmYedekAlAc::Command2_Click);

  auto* dugmeler = new QHBoxLayout;
  dugmeler->addWidget(cmdCikis);
  dugmeler->addWidget(Command1);
  dugmeler->addWidget(Command2);
  auto* ana = new QVBoxLayout(this);
  ana->addWidget(lblOkulNo_);
  ana->addWidget(Label1_);
  ana->addLayout(dugmeler);
  setMinimumWidth(460);

  // The warning blinks: the active title-bar colour and red in turn.
  Timer1_ = new QTimer(this);
  Timer1_->setObjectName(QStringLiteral("Timer1"));
  Timer1_->setInterval(500);
  connect(Timer1_, &QTimer::timeout, this, [this] {
    QPalette p = Label1_->palette();
    const QColor baslik = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    p.setColor(QPalette::WindowText, p.color(QPalette::WindowText) == baslik ? QColor(Qt::red) : baslik);
    Label1_->setPalette(p);
  });
  Timer1_->start();

  auto* davranis = new mvx::ui::FormBehavior(this);
  davranis->setEscapeHandler([this] { Command2_Click(); });
  davranis->centerOverMainWindow();
}

void frmYedekAlAc::Command2_Click() {
  genelmodule::OpenBordroDb();
  close();
}

void frmYedekAlAc::formAc(bool acma) {
  EkranIstegi istek = istek_;
  istek.formAdi = acma ? Frm_YedekAcma::kAd : Frm_YedekAlma::kAd;
  istek.sahip = parentWidget();
  hide();
  // The form runs modally in the chooser's place; the payroll database is open again after it.
  if (QWidget* form = Ekranlar::Uret(istek)) {
    if (auto* d = qobject_cast<QDialog*>(form)) d->exec();
    delete form;
  }
  if (!durum().BordroDb.isOpen()) genelmodule::OpenBordroDb();
  close();
}

namespace YedekEkrani {

void Kaydet() {
  Ekranlar::Kaydet(frmYedekAlAc::kAd, [](const EkranIstegi& i) -> QWidget* { return new frmYedekAlAc(i); });
  Ekranlar::Kaydet(Frm_YedekAlma::kAd, [](const EkranIstegi& i) -> QWidget* { return new Frm_YedekAlma(i); });
  Ekranlar::Kaydet(Frm_YedekAcma::kAd, [](const EkranIstegi& i) -> QWidget* { return new Frm_YedekAcma(i); });
}

void YarimKalanAcmayiTamamla(QWidget* sahip) {
  try {
    // A restore lock the program cannot judge (left on another computer, unreadable) is the
    // officer's to take over; otherwise he is told the databases are half restored, and which.
    const Yedek::KilitSorusu devral = [sahip](const QString& soru) {
      return mvx::ui::showMessage({soru, Module_Ortak::ProgramAdi(), mvx::ui::Icon::Warning, mvx::ui::Buttons::YesNo,
                                   mvx::ui::Answer::No},
                                  sahip) == mvx::ui::Answer::Yes;
    };
    if (Yedek::YarimKalanAcmayiTamamla(durum().ProgramYolu, devral))
      mvx::ui::showMessage({Yedek::kYarimKalanTamamlandi, Module_Ortak::ProgramAdi(), mvx::ui::Icon::Information,
                            mvx::ui::Buttons::Ok, mvx::ui::Answer::Ok},
                           sahip);
  } catch (const Yedek::YedekHatasi& e) {
    mvx::ui::showMessage({QStringLiteral("Yarıda kalan yedek açma işlemi tamamlanamadı:\n%1").arg(e.mesaj()),
                          Module_Ortak::ProgramAdi(), mvx::ui::Icon::Critical, mvx::ui::Buttons::Ok,
                          mvx::ui::Answer::Ok},
                         sahip);
  }
}

namespace {
struct YenidenBaslatmaKaydi {
  YenidenBaslatici baslatici;
};
}  // namespace

void YenidenBaslaticiKaydet(YenidenBaslatici baslatici) {
  program().nesne<YenidenBaslatmaKaydi>().baslatici = std::move(baslatici);
}
const YenidenBaslatici& Baslatici() { return program().nesne<YenidenBaslatmaKaydi>().baslatici; }

}  // namespace YedekEkrani
