/*
 * Edits the institution's two bank records, stored in the payroll database under number 1 or 2,
 * with the branch taken from the shared list. The number box drives the screen: leaving it checks
 * the number and loads that record, while a pick from either choice list fills the boxes directly.
 * Kaydet writes the boxes together with bankaKodu_ and subeSiraNo_, which have no box of their own
 * and must be set whenever the bank name is filled. denetleniyor_ stops focus changes made by the
 * code from starting the number check again.
 */
#include "bank/ekran/frmKurumBankalari.h"

#include <QFocusEvent>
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
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FieldWidth.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NamedButton.h"

namespace ui = mvx::ui;

namespace {

const QString kKurumBankasiBasligi = Module_Ortak::ProgramAdi();
// Both choice lists share this column order, and the pick handlers read cells by index: 0 the
// number, 2 the branch code, 3 and 4 the bank and branch names, 6 the bank code. Moving a column
// means changing both row builders and the handlers in olustur.
const QStringList kSutunlar{QStringLiteral("No"),         QStringLiteral("Banka Adı ve Şubesi"), QStringLiteral("Şube Kodu"),
                            QStringLiteral("Banka Adı"),  QStringLiteral("Banka Şubesi"),        QStringLiteral("Boş"),
                            QStringLiteral("Banka Kodu")};

}  // namespace

frmKurumBankalari::frmKurumBankalari(const EkranHaklari& haklar, QWidget* parent) : QDialog(parent), haklar_(haklar) {
  setObjectName(QStringLiteral("frmKurumBankalari"));
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("Kurumun Çalıştığı Banka")));
  olustur();
  davranis_ = new ui::FormBehavior(this);
  davranis_->bindCaptionKeys();
  // Escape is tied to no button, so the handler below can close an open choice list first and the
  // form only when none is open.
  davranis_->bindKey(QKeyCombination(Qt::Key_Escape), nullptr);
  davranis_->setEscapeHandler([this] {
    if (subePaneli_->acik())
      subePaneli_->kapat();
    else if (kurumPaneli_->acik())
      kurumPaneli_->kapat();
    else
      close();
  });
  davranis_->setFocusColourEnabled(true);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->centerOverMainWindow();
  // This only writes the text. Record 1 is not loaded until the number box loses the focus.
  text_[5]->setText(QStringLiteral("1"));
}

frmKurumBankalari::~frmKurumBankalari() = default;

void frmKurumBankalari::olustur() {
  // Labels, lengths and text_ share one index. The sixth entry is the number box, which sits above
  // the group, so the grid loop further down stops at five.
  const char* etiketler[6] = {" Banka Adı", " Banka Şubesi", " Şube Kodu", " Kurum Hesap No", " Banka Firma Kodu",
                              " Banka Sıra No"};
  const int uzunluklar[6] = {50, 50, 30, 26, 20, 3};
  for (int i = 0; i < 6; ++i) {
    text_[size_t(i)] = new QLineEdit(this);
    text_[size_t(i)]->setObjectName(QStringLiteral("text_%1").arg(i));
    text_[size_t(i)]->setMaxLength(uzunluklar[i]);
  }
  // Bank, branch and branch code can only come from a pick or a stored record. Typing in them
  // would part the names from the hidden bank code and branch number that are saved with them.
  for (int i = 0; i < 3; ++i) text_[size_t(i)]->setReadOnly(true);
  text_[5]->setAlignment(Qt::AlignRight);
  ui::fitWidthToCharacters(text_[5], 5);
  // The minimum width is also made the fixed width, so the row's layout cannot stretch the box.
  text_[5]->setFixedWidth(text_[5]->minimumWidth());

  auto* ust = new QHBoxLayout;
  auto* siraEtiketi = new QLabel(QString::fromUtf8(etiketler[5]), this);
  siraEtiketi->setBuddy(text_[5]);
  ust->addWidget(siraEtiketi);
  ust->addWidget(text_[5]);
  ust->addStretch();

  cerceve_ = new QGroupBox(QStringLiteral("Kurumun Çalıştığı Bankayı Seçiniz"), this);
  cerceve_->setObjectName(QStringLiteral("Frame1"));
  auto* izgara = new QGridLayout(cerceve_);
  for (int i = 0; i < 5; ++i) {
    auto* etiket = new QLabel(QString::fromUtf8(etiketler[i]), cerceve_);
    etiket->setBuddy(text_[size_t(i)]);
    izgara->addWidget(etiket, i, 0);
    izgara->addWidget(text_[size_t(i)], i, 1);
  }
  text_[0]->setMinimumWidth(text_[0]->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 36);
  QPushButton* subeSec = mvx::ui::namedButton(cerceve_, QStringLiteral("cmdGenelBankalar"), QStringLiteral("Banka Şubesi Seçiniz"));
  izgara->addWidget(subeSec, 0, 2);

  dugmeler_ = new QWidget(this);
  dugmeler_->setObjectName(QStringLiteral("Frame2"));
  auto* alt = new QHBoxLayout(dugmeler_);
  alt->setContentsMargins(0, 0, 0, 0);
  QPushButton* liste = mvx::ui::namedButton(dugmeler_, QStringLiteral("Cmd_load_banka"), QStringLiteral("Kurumun Çalıştığı Banka Şubeleri"));
  QPushButton* kayit = mvx::ui::namedButton(dugmeler_, QStringLiteral("CmdSave"), QStringLiteral("Ka&yıt"));
  QPushButton* sil = mvx::ui::namedButton(dugmeler_, QStringLiteral("CmdDelete"), QStringLiteral("İ&ptal Et"));
  QPushButton* cikis = mvx::ui::namedButton(dugmeler_, QStringLiteral("CmdExit"), QStringLiteral("Çı&kış (Esc)"));
  alt->addWidget(liste);
  alt->addStretch();
  for (QPushButton* b : {kayit, sil, cikis}) alt->addWidget(b);

  // Tab order: the number first, then the boxes as the table lists them.
  setTabOrder(text_[5], text_[0]);
  for (int i = 0; i < 4; ++i) setTabOrder(text_[size_t(i)], text_[size_t(i + 1)]);

  auto* ana = new QVBoxLayout(this);
  ana->addLayout(ust);
  ana->addWidget(cerceve_);
  ana->addWidget(dugmeler_);

  // The two panels are children of the form but are not put in its layout, so they can lie over
  // the other controls.
  subePaneli_ = new SecimPaneli(QStringLiteral("FraBankaInfo"), QStringLiteral(" Kurumun Bankaları"),
                                QStringLiteral("vaBanka"), QStringLiteral("Cmd_Exit"), kSutunlar, 2, this);
  kurumPaneli_ = new SecimPaneli(QStringLiteral("FraKurumBankalari"), QStringLiteral(" Kurumun Çalıştığı Banka Şubeleri"),
                                 QStringLiteral("SpBanka"), QStringLiteral("Command1"), kSutunlar, 2, this);
  // The number box is listed by itself because it lies outside both the group and the button row.
  for (SecimPaneli* p : {subePaneli_, kurumPaneli_}) p->setKapatilacaklar({cerceve_, dugmeler_, text_[5]});

  text_[5]->installEventFilter(this);
  connect(subeSec, &QPushButton::clicked, this, &frmKurumBankalari::SubeSecimiGoster);
  connect(liste, &QPushButton::clicked, this, &frmKurumBankalari::KurumBankalariniGoster);
  connect(kayit, &QPushButton::clicked, this, &frmKurumBankalari::Kaydet);
  connect(sil, &QPushButton::clicked, this, &frmKurumBankalari::Sil);
  connect(cikis, &QPushButton::clicked, this, &QWidget::close);
  connect(subePaneli_, &SecimPaneli::secildi, this, [this](const QStringList& satir) {
    const int no = Banka::SubeNoOku(satir.value(0));
    // Zero stands for a row without a usable branch number; the earlier choice then stays
    // untouched.
    if (no == 0) return;
    // The branch number and bank code are kept aside for Kaydet, since no box shows them. The
    // account number and firm code are left as they are, and the focus moves on to the account
    // number.
    subeSiraNo_ = no;
    bankaKodu_ = Banka::SubeNoOku(satir.value(6));
    text_[0]->setText(satir.value(3).trimmed());
    text_[1]->setText(satir.value(4).trimmed());
    text_[2]->setText(satir.value(2).trimmed());
    text_[3]->setFocus();
  });
  connect(kurumPaneli_, &SecimPaneli::secildi, this, [this](const QStringList& satir) {
    const int no = Banka::SubeNoOku(satir.value(0));
    // Only banks 1 and 2 exist here, so a click on an empty row, such as the one left when only
    // bank 2 is stored, does nothing.
    if (no != 1 && no != 2) return;
    text_[5]->setText(QString::number(no));
    // Changing the text does not start the number check, which hangs on focus loss, so the record
    // is loaded here.
    yukle(no);
    text_[5]->setFocus();
  });
}

void frmKurumBankalari::showEvent(QShowEvent* olay) {
  QDialog::showEvent(olay);
  // The focus is set once control is back in the event loop, after the show has been handled. With
  // the box as context, the call is dropped if the box is gone by then.
  QTimer::singleShot(0, text_[5], [this] { text_[5]->setFocus(); });
}

// Leaving the number box (to another control of the screen) checks and loads the number.
bool frmKurumBankalari::eventFilter(QObject* nesne, QEvent* olay) {
  if (nesne == text_[5] && olay->type() == QEvent::FocusOut) {
    // Switching to another window or opening a popup also takes the focus, though the user has not
    // left the box. Checking then would reload the record and overwrite entries not yet saved.
    const Qt::FocusReason neden = static_cast<QFocusEvent*>(olay)->reason();
    if (neden != Qt::ActiveWindowFocusReason && neden != Qt::PopupFocusReason)
      NumaraDenetle();
  }
  return QDialog::eventFilter(nesne, olay);
}

bool frmKurumBankalari::yazmaHakki() {
  // Tells the user about the refusal itself, so callers just return on false.
  if (haklar_.yazma) return true;
  ui::warning(ui::kWriteRefusalText, kKurumBankasiBasligi, this);
  return false;
}

void frmKurumBankalari::kutulariTemizle() {
  // The bank code and branch number keep their old values. Kaydet refuses an empty bank name, and
  // the code that fills the name sets both numbers with it, so a new pick or load comes before the
  // next save.
  for (int i = 0; i < 5; ++i) text_[size_t(i)]->clear();
}

void frmKurumBankalari::yukle(int no) {
  try {
    const std::optional<Banka::KurumBankasi> b = Banka::KurumBankasiOku(durum().BordroDb, no);
    // A number without a record is no error: the boxes are emptied for a new bank. If the read
    // throws instead, the boxes keep what they showed.
    if (!b) {
      kutulariTemizle();
      return;
    }
    bankaKodu_ = b->bankaKodu;
    subeSiraNo_ = b->subeSiraNo;
    text_[0]->setText(b->bankaAdi);
    text_[1]->setText(b->subesi);
    text_[2]->setText(b->subeKodu);
    text_[3]->setText(b->kurumHesapNo);
    text_[4]->setText(b->firmaKodu);
  } catch (const std::exception& e) {
    Module_Ortak::GenelHata(e, QStringLiteral("frmKurumBankalari:text_LostFocus"), true);
  }
}

void frmKurumBankalari::NumaraDenetle() {
  // The message box and the focus calls below can themselves move the focus and lead back here, so
  // a check under way is not entered twice. A form that is not visible, as when it is closing, is
  // not checked either.
  if (denetleniyor_ || !isVisible()) return;
  denetleniyor_ = true;
  const QString metin = text_[5]->text();
  if (!Banka::KurumBankaNoGecerli(metin)) {
    ui::info(Banka::kKurumBankaNoMesaji, QStringLiteral("Banka Sıra No"), this);
    // With "3" typed, the message appears and the box goes back to "1", but nothing is loaded yet:
    // the other boxes keep their contents until the number box is left again.
    text_[5]->setText(QStringLiteral("1"));
    text_[5]->setFocus();
  } else {
    yukle(metin.toInt());
  }
  denetleniyor_ = false;
}

void frmKurumBankalari::SubeSecimiGoster() {
  try {
    QList<QStringList> satirlar;
    // Column 1 joins bank and branch for reading; columns 3 and 4 repeat them apart, so the pick
    // handler need not split the text.
    for (const Banka::SubeKaydi& s : Banka::SubeleriOku(durum().SabitDb))
      satirlar.append({QString::number(s.siraNo), s.bankaAdi + u' ' + s.subesi, s.subeKodu, s.bankaAdi, s.subesi,
                       QString(), QString::number(s.bankaKodu)});
    subePaneli_->doldur(satirlar, 13);
  } catch (const std::exception& e) {
    Module_Ortak::GenelHata(e, QStringLiteral("frmKurumBankalari:cmdGenelBankalar_Click"), true);
    return;
  }
  // The button is found by the object name given in olustur; renaming it there would make this
  // lookup return null.
  subePaneli_->goster(findChild<QWidget*>(QStringLiteral("cmdGenelBankalar")));
}

void frmKurumBankalari::KurumBankalariniGoster() {
  QList<Banka::KurumBankasi> l;
  try {
    l = Banka::KurumBankalariniOku(durum().BordroDb);
  } catch (const std::exception& e) {
    Module_Ortak::GenelHata(e, QStringLiteral("frmKurumBankalari:Cmd_load_banka_Click"), true);
    return;
  }
  // With no bank stored yet there is nothing to choose from, so the branch list opens instead.
  if (l.isEmpty()) {
    SubeSecimiGoster();
    return;
  }
  // Each bank in the row of its number; reading stops at a number above 2.
  QList<QStringList> satirlar;
  // The loop pads with empty rows so that the row index is the number less one. If only bank 2 is
  // stored, two rows are added, row 0 stays empty and row 1 is filled. A number below 1 is
  // skipped, as its index would be negative.
  for (const Banka::KurumBankasi& b : l) {
    if (b.siraNo > 2) break;
    if (b.siraNo < 1) continue;
    while (satirlar.size() < b.siraNo) satirlar.append(QStringList());
    satirlar[b.siraNo - 1] = {QString::number(b.siraNo), b.bankaAdi + u' ' + b.subesi, b.subeKodu, b.bankaAdi, b.subesi,
                              QString(), QString::number(b.bankaKodu)};
  }
  kurumPaneli_->doldur(satirlar, 0);
  kurumPaneli_->goster(findChild<QWidget*>(QStringLiteral("Cmd_load_banka")));
}

void frmKurumBankalari::Kaydet() {
  if (!yazmaHakki()) return;
  // The name box is read-only, so an empty one means that no branch has been picked and no record
  // loaded.
  if (text_[0]->text().trimmed().isEmpty()) {
    ui::warning(QStringLiteral("Lütfen banka adını seçiniz."), kKurumBankasiBasligi, this);
    return;
  }
  // When both the branch and the number are missing, only the branch is named.
  if (text_[1]->text().trimmed().isEmpty() || text_[5]->text().trimmed().isEmpty()) {
    // What is missing is said; nothing is written.
    ui::warning(text_[1]->text().trimmed().isEmpty()
                    ? QStringLiteral("Bankanın şubesi seçilmedi; kaydedilmedi. Şubeyi \"Banka Şubesi Seçiniz\" ile "
                                     "seçiniz.")
                    : QStringLiteral("\"Banka Sıra No\" yazılmadı (1 ya da 2); kaydedilmedi."),
                kKurumBankasiBasligi, this);
  } else {
    if (!Banka::KurumBankaNoGecerli(text_[5]->text())) {
      ui::info(Banka::kKurumBankaNoMesaji, QStringLiteral("Banka Sıra No"), this);
      text_[5]->setFocus();
      return;
    }
    try {
      // The values go by position: number, bank code, branch number, then the five boxes in order.
      // The number has passed the check above, so toInt cannot fail. The texts are passed
      // untrimmed; trimming is used just for the tests and the message.
      Banka::KurumBankasiKaydet(durum().BordroDb,
                                {text_[5]->text().toInt(), bankaKodu_, subeSiraNo_, text_[0]->text(), text_[1]->text(),
                                 text_[2]->text(), text_[3]->text(), text_[4]->text()});
    } catch (const IsHatasi& e) {
      // This error carries its own text for the user and is shown as a plain warning; other
      // exceptions go to the general handler. Both return at once, leaving the entries in place
      // for another try.
      ui::warning(e.mesaj(), kKurumBankasiBasligi, this);
      return;
    } catch (const std::exception& e) {
      Module_Ortak::GenelHata(e, QStringLiteral("CmdSave:Click"), true);
      return;
    }
    ui::info(QStringLiteral("Kurumun %1 numaralı bankası kaydedildi: %2 - %3.")
                 .arg(text_[5]->text().trimmed(), text_[0]->text().trimmed(), text_[1]->text().trimmed()),
             kKurumBankasiBasligi, this);
  }
  text_[5]->setFocus();
}

void frmKurumBankalari::Sil() {
  if (!yazmaHakki()) return;
  // The number box alone decides what is deleted, whichever record the other boxes show.
  const QString no = text_[5]->text();
  if (!Banka::KurumBankaNoGecerli(no)) {
    ui::info(Banka::kKurumBankaNoMesaji, QStringLiteral("Banka Sıra No"), this);
  } else if (ui::askYesNo(QStringLiteral("Kuruma Ait ") + no + QStringLiteral(" Nolu Bankayı Silmek İstediğinizden Emin misiniz?"),
                          QStringLiteral("Silme İşlemi"), ui::Answer::Yes, this)) {
    try {
      Banka::KurumBankasiSil(durum().BordroDb, no.toInt());
      ui::info(QStringLiteral("Kuruma Ait Banka Kaydı İptal Edilmiştir."), QStringLiteral("İşlem Tamamlandı"), this);
      // Reached only when the delete did not throw, so a refused delete leaves the boxes filled.
      kutulariTemizle();
    } catch (const IsHatasi& e) {
      ui::warning(e.mesaj(), QStringLiteral("Uyarı"), this);
    } catch (const std::exception& e) {
      Module_Ortak::GenelHata(e, QStringLiteral("frmKurumBankalari"), true);
    }
  }
  // Every outcome past the write check ends here, a "no" included. The flag keeps the reset from
  // starting a number check. After deleting bank 2 the box shows "1" over empty boxes, and bank 1
  // is loaded when the box is left.
  denetleniyor_ = true;
  text_[5]->setText(QStringLiteral("1"));
  text_[5]->setFocus();
  denetleniyor_ = false;
}
