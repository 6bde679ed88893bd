#include "bank/ekran/frmBankaSubeleri.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "bank/BankaTanimKayit.h"
#include "bank/ekran/SecimPaneli.h"
#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/ekran/HataKutusu.h"
#include "platform/message/MessageService.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FieldWidth.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NamedButton.h"

namespace ui = mvx::ui;

namespace {

const QString kSubeBasligi = Module_Ortak::ProgramAdi();

}  // namespace

frmBankaSubeleri::frmBankaSubeleri(const EkranHaklari& haklar, QWidget* parent) : QDialog(parent), haklar_(haklar) {
  setObjectName(QStringLiteral("frmBankaSubeleri"));
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("BANKA ŞUBE TANIMLARI (TÜM KURUMLAR İÇİN)")));
  olustur();
  davranis_ = new ui::FormBehavior(this);
  davranis_->bindCaptionKeys();
  // Esc closes the choice list when it is shown, else the screen.
  davranis_->bindKey(QKeyCombination(Qt::Key_Escape), nullptr);
  davranis_->setEscapeHandler([this] {
    if (panel_->acik())
      panel_->kapat();
    else
      close();
  });
  davranis_->bindKey(QKeyCombination(Qt::Key_F2), findChild<QPushButton*>(QStringLiteral("CmdSave")));
  davranis_->bindKey(QKeyCombination(Qt::Key_F3), findChild<QPushButton*>(QStringLiteral("CmdDelete")));
  davranis_->setFocusColourEnabled(true);
  davranis_->setKeyMoves(text_[0], ui::KeyMoves::None);  // Enter loads the branch
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->centerOverMainWindow();
  try {
    text_[0]->setText(QString::number(Banka::SonrakiBosSubeNo(durum().SabitDb)));
  } catch (const std::exception& e) {
    Module_Ortak::GenelHata(e, QStringLiteral("frmBankaSubeleri:Form_Load"), true);
  }
}

frmBankaSubeleri::~frmBankaSubeleri() = default;

void frmBankaSubeleri::olustur() {
  const char* etiketler[6] = {" Sıra No", " Banka Adı", " Banka Şubesi", " Şube Kodu", " Saymanlık Şube Kodu",
                              " Banka Email Adresi"};
  const int uzunluklar[6] = {3, 30, 15, 30, 12, 100};
  for (int i = 0; i < 6; ++i) {
    text_[size_t(i)] = new QLineEdit(this);
    text_[size_t(i)]->setObjectName(QStringLiteral("text_%1").arg(i));
    text_[size_t(i)]->setMaxLength(uzunluklar[i]);
  }
  text_[1]->setReadOnly(true);
  text_[0]->setAlignment(Qt::AlignRight);
  ui::fitWidthToCharacters(text_[0], 5);
  text_[0]->setFixedWidth(text_[0]->minimumWidth());

  auto* ust = new QHBoxLayout;
  auto* siraEtiketi = new QLabel(QString::fromUtf8(etiketler[0]), this);
  siraEtiketi->setBuddy(text_[0]);
  ust->addWidget(siraEtiketi);
  ust->addWidget(text_[0]);
  ust->addStretch();

  cerceve_ = new QGroupBox(QStringLiteral("Banka Şubeleri"), this);
  cerceve_->setObjectName(QStringLiteral("Frame1"));
  auto* izgara = new QGridLayout(cerceve_);
  for (int i = 1; i < 6; ++i) {
    auto* etiket = new QLabel(QString::fromUtf8(etiketler[i]), cerceve_);
    etiket->setBuddy(text_[size_t(i)]);
    izgara->addWidget(etiket, i - 1, 0);
    izgara->addWidget(text_[size_t(i)], i - 1, 1);
  }
  text_[5]->setMinimumWidth(text_[5]->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40);
  QPushButton* bankaSec = mvx::ui::namedButton(cerceve_, QStringLiteral("cmdBankaAdiSec"), QStringLiteral("Banka Şeçiniz"));
  izgara->addWidget(bankaSec, 0, 2);

  dugmeler_ = new QWidget(this);
  dugmeler_->setObjectName(QStringLiteral("Frame2"));
  auto* alt = new QHBoxLayout(dugmeler_);
  alt->setContentsMargins(0, 0, 0, 0);
  QPushButton* subeler = mvx::ui::namedButton(dugmeler_, QStringLiteral("Cmd_load_banka"), QStringLiteral("Tanımlı Olan Banka Şubeleri"));
  QPushButton* kayit = mvx::ui::namedButton(dugmeler_, QStringLiteral("CmdSave"), QStringLiteral("Ka&yıt"));
  QPushButton* sil = mvx::ui::namedButton(dugmeler_, QStringLiteral("CmdDelete"), QStringLiteral("İ&ptal Et"));
  QPushButton* cikis = mvx::ui::namedButton(dugmeler_, QStringLiteral("CmdExit"), QStringLiteral("Çı&kış (Esc)"));
  alt->addWidget(subeler);
  alt->addStretch();
  for (QPushButton* b : {kayit, sil, cikis}) alt->addWidget(b);

  gezinme_ = new QWidget(this);
  gezinme_->setObjectName(QStringLiteral("Frame3"));
  auto* gez = new QHBoxLayout(gezinme_);
  gez->setContentsMargins(0, 0, 0, 0);
  QPushButton* onceki = mvx::ui::namedButton(gezinme_, QStringLiteral("Cmd_Previous"), QStringLiteral("Ö&nceki Şube"));
  QPushButton* sonraki = mvx::ui::namedButton(gezinme_, QStringLiteral("Cmd_Next"), QStringLiteral("S&onraki Şube"));
  gez->addWidget(onceki);
  gez->addWidget(sonraki);
  gez->addStretch();

  auto* ana = new QVBoxLayout(this);
  ana->addLayout(ust);
  ana->addWidget(cerceve_);
  ana->addWidget(gezinme_);
  ana->addWidget(dugmeler_);

  panel_ = new SecimPaneli(QStringLiteral("FraBankaInfo"), QStringLiteral("Banka Şube Tanımları"), QStringLiteral("vaBanka"),
                           QStringLiteral("Cmd_Exit"),
                           {QStringLiteral("Sıra No"), QStringLiteral("Banka Adı ve Şubesi"), QStringLiteral("Şube Kodu"),
                            QStringLiteral("Banka Adı"), QStringLiteral("Banka Şubesi")},
                           2, this);
  panel_->setKapatilacaklar({cerceve_, dugmeler_, gezinme_, text_[0]});

  connect(text_[0], &QLineEdit::returnPressed, this, &frmBankaSubeleri::SubeYukle);
  connect(text_[0], &QLineEdit::textEdited, this, [this] { kutulariTemizle(); });
  connect(bankaSec, &QPushButton::clicked, this, &frmBankaSubeleri::BankaSecimiGoster);
  connect(subeler, &QPushButton::clicked, this, &frmBankaSubeleri::SubeListesiGoster);
  connect(kayit, &QPushButton::clicked, this, &frmBankaSubeleri::Kaydet);
  connect(sil, &QPushButton::clicked, this, &frmBankaSubeleri::Sil);
  connect(cikis, &QPushButton::clicked, this, &QWidget::close);
  connect(onceki, &QPushButton::clicked, this, &frmBankaSubeleri::Onceki);
  connect(sonraki, &QPushButton::clicked, this, &frmBankaSubeleri::Sonraki);
  connect(panel_, &SecimPaneli::secildi, this, &frmBankaSubeleri::secildi);
}

void frmBankaSubeleri::showEvent(QShowEvent* olay) {
  QDialog::showEvent(olay);
  QTimer::singleShot(0, text_[0], [this] { text_[0]->setFocus(); });
}

bool frmBankaSubeleri::yazmaHakki() {
  if (haklar_.yazma) return true;
  ui::warning(ui::kWriteRefusalText, kSubeBasligi, this);
  return false;
}

void frmBankaSubeleri::kutulariTemizle() {
  for (int i = 2; i < 6; ++i) text_[size_t(i)]->clear();
}

void frmBankaSubeleri::subeyiGoster(int no) {
  const std::optional<Banka::SubeKaydi> s = Banka::SubeOku(durum().SabitDb, no);
  if (!s) return;
  text_[0]->setText(QString::number(no));
  text_[1]->setText(s->bankaAdi);
  text_[2]->setText(s->subesi);
  text_[3]->setText(s->subeKodu);
  text_[4]->setText(s->saymanlikSubeKodu);
  text_[5]->setText(s->emailAdresi);
  bankaKodu_ = s->bankaKodu;
}

void frmBankaSubeleri::SubeYukle() {
  const int no = Banka::SubeNoOku(text_[0]->text());
  if (no < 1 || no > Banka::kEnBuyukSubeNo) return;
  try {
    if (!Banka::SubeOku(durum().SabitDb, no)) {
      BankaSecimiGoster();
      return;
    }
    subeyiGoster(no);
    text_[2]->setFocus();
  } catch (const std::exception& e) {
    Module_Ortak::GenelHata(e, QStringLiteral("Text:Keydown"), true);
  }
}

void frmBankaSubeleri::BankaSecimiGoster() {
  try {
    QList<QStringList> satirlar;
    for (const Banka::BankaKaydi& b : Banka::BankalariOku(durum().SabitDb)) satirlar.append({QString::number(b.kodu), b.adi});
    panel_->doldur(satirlar, 7);
  } catch (const std::exception& e) {
    Module_Ortak::GenelHata(e, QStringLiteral("frmBankaSubeleri:cmdBankaAdiSec_Click"), true);
    return;
  }
  kip_ = Kip::Banka;
  panel_->goster(findChild<QWidget*>(QStringLiteral("cmdBankaAdiSec")), QStringLiteral("Banka Seçimi"));
}

void frmBankaSubeleri::SubeListesiGoster() {
  try {
    QList<QStringList> satirlar;
    for (const Banka::SubeKaydi& s : Banka::SubeleriOku(durum().SabitDb))
      satirlar.append({QString::number(s.siraNo), s.bankaAdi + u' ' + s.subesi, s.subeKodu, s.bankaAdi, s.subesi});
    panel_->doldur(satirlar, 7);
  } catch (const std::exception& e) {
    Module_Ortak::GenelHata(e, QStringLiteral("frmBankaSubeleri:Cmd_load_banka_Click"), true);
    return;
  }
  kip_ = Kip::Sube;
  panel_->goster(findChild<QWidget*>(QStringLiteral("Cmd_load_banka")), QStringLiteral("Banka Şubeleri"));
}

void frmBankaSubeleri::secildi(const QStringList& satir) {
  const int no = Banka::SubeNoOku(satir.value(0));
  if (no == 0) return;
  if (kip_ == Kip::Banka) {
    bankaKodu_ = no;
    text_[1]->setText(satir.value(1).left(30).trimmed());
  } else {
    try {
      subeyiGoster(no);
    } catch (const std::exception& e) {
      Module_Ortak::GenelHata(e, QStringLiteral("frmBankaSubeleri:vaBanka_DblClick"), true);
    }
  }
  text_[2]->setFocus();
}

void frmBankaSubeleri::Kaydet() {
  if (!yazmaHakki()) return;
  if (text_[1]->text().trimmed().isEmpty() || bankaKodu_ <= 0) {
    ui::warning(Banka::kBankaAdiSeciniz, kSubeBasligi, this);
    return;
  }
  if (text_[2]->text().trimmed().isEmpty()) {
    ui::warning(QStringLiteral("Şubenin adını \"Banka Şubesi\" kutusuna yazınız; şube kaydedilmedi."), kSubeBasligi,
                this);
    text_[2]->setFocus();
    return;
  }
  const int no = Banka::SubeNoOku(text_[0]->text());
  try {
    ui::BusyCursor bekle;
    const QString banka = text_[1]->text().trimmed(), sube = text_[2]->text().trimmed();
    Banka::SubeKaydet(durum().SabitDb, {no, bankaKodu_, text_[1]->text(), text_[2]->text(), text_[3]->text(),
                                        text_[4]->text(), text_[5]->text()});
    kutulariTemizle();
    text_[0]->setText(QString::number(Banka::SonrakiBosSubeNo(durum().SabitDb)));
    // The form is emptied for the next branch: what was saved is said.
    ui::info(QStringLiteral("%1 numaralı şube kaydedildi: %2 - %3.\nSıradaki şubeyi yazabilirsiniz.")
                 .arg(no)
                 .arg(banka, sube),
             kSubeBasligi, this);
  } catch (const IsHatasi& e) {
    ui::warning(e.mesaj(), kSubeBasligi, this);
    text_[0]->setFocus();
    return;
  } catch (const std::exception& e) {
    Module_Ortak::GenelHata(e, QStringLiteral("CmdSave:Click"), true);
    return;
  }
  text_[0]->setFocus();
}

void frmBankaSubeleri::Sil() {
  if (!yazmaHakki()) return;
  const int no = Banka::SubeNoOku(text_[0]->text());
  if (!ui::askYesNo(text_[0]->text().trimmed() + QStringLiteral(" Nolu Bankayı Silmek İstediğinizden Emin misiniz?"),
                    QStringLiteral("Silme İşlemi"), ui::Answer::Yes, this))
    return;
  try {
    if (!Banka::SubeOku(durum().SabitDb, no)) {
      ui::warning(QStringLiteral("Bu numarada banka şubesi yok."), QStringLiteral("Uyarı"), this);
      return;
    }
    {
      ui::BusyCursor bekle;
      Banka::SubeSil(durum().SabitDb, no, durum().ProgramYolu, durum().donem.yil());
    }
    ui::info(QStringLiteral("Banka Kaydı İptal Edilmiştir."), QStringLiteral("İşlem Tamamlandı"), this);
    kutulariTemizle();
    Onceki();
  } catch (const IsHatasi& e) {
    ui::warning(e.mesaj(), QStringLiteral("Uyarı"), this);
  } catch (const std::exception& e) {
    Module_Ortak::GenelHata(e, QStringLiteral("frmGenelBankalari"), true);
  }
}

void frmBankaSubeleri::Onceki() {
  try {
    if (const auto s = Banka::OncekiSube(durum().SabitDb, Banka::SubeNoOku(text_[0]->text()))) subeyiGoster(s->siraNo);
  } catch (const std::exception& e) {
    Module_Ortak::GenelHata(e, QStringLiteral("frmBankaSubeleri:Cmd_Previous_Click"), true);
  }
}

void frmBankaSubeleri::Sonraki() {
  try {
    if (const auto s = Banka::SonrakiSube(durum().SabitDb, Banka::SubeNoOku(text_[0]->text()))) subeyiGoster(s->siraNo);
  } catch (const std::exception& e) {
    Module_Ortak::GenelHata(e, QStringLiteral("frmBankaSubeleri:Cmd_Next_Click"), true);
  }
}
