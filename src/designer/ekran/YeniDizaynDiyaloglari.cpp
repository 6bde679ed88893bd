/*
 * Collects and checks the header of a design, either for a new empty one or for storing the open
 * one under another number. In both dialogs yukle fills the boxes, CheckValues refuses bad input
 * and puts the focus on the box at fault, and Tamam writes to the report database before it
 * changes AktifDizaynNo. The design window is reached only through callbacks, which may be unset.
 * In the new-design dialog pbl carries the settings that have no box here, and bilgiler lays the
 * box values over it.
 */
#include "designer/ekran/YeniDizaynDiyaloglari.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "designer/DizaynDeposu.h"
#include "designer/DizaynDurumu.h"
#include "designer/ekran/GrupDiyaloglari.h"
#include "designer/ekran/EkranParcalari.h"
#include "designer/ekran/Kutular.h"
#include "designer/ekran/SayiKutusu.h"
#include "designer/ekran/frmSayfaAyarlari.h"
#include "platform/db/DbError.h"
#include "platform/ui/CheckTree.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/NamedButton.h"

namespace Dizayn {

using mvx::ui::Icon;

namespace {

// The largest value toInt can return, so an accepted number reads back without overflow.
constexpr qint64 kEnBuyukDizaynNo = 2147483647;

// The object name matters: CheckValues finds the box to focus by it. A uzunluk of 0 leaves
// QLineEdit's own length limit in place.
QLineEdit* metinKutusu(QWidget* sahip, const QString& ad, int uzunluk = 0) {
  auto* k = new QLineEdit(sahip);
  k->setObjectName(ad);
  if (uzunluk > 0) k->setMaxLength(uzunluk);
  return k;
}


}  // namespace

// Number 12 with the name " Fatura " gives "Dizayn - 12 - Fatura".
QString DizaynPenceresiBasligi(qint32 no, const QString& ad) {
  return QStringLiteral("Dizayn - ") + QString::number(no) + QStringLiteral(" - ") + ad.trimmed();
}

// ---- frmYeniDizayn ------------------------------------------------------------------------------

frmYeniDizayn::frmYeniDizayn(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmYeniDizayn"));
  setWindowTitle(QStringLiteral("Yeni Rapor"));
  auto* form = new mvx::ui::FormBehavior(this);
  form->setFocusColourEnabled(true);  // a box with the focus is painted in the focus colour
  // Enter moves along the dialog's own chains (below), never by tab order.
  auto* ana = new QVBoxLayout(this);

  auto* adCercevesi = new QGroupBox(QStringLiteral("Rapor Adı"), this);
  auto* adDuzen = new QGridLayout(adCercevesi);
  txtlngTabloNo_ = metinKutusu(adCercevesi, QStringLiteral("txtlngTabloNo"));
  txttxtTabloAdi_ = metinKutusu(adCercevesi, QStringLiteral("txttxtTabloAdi"), 50);
  txttxtAciklama_ = metinKutusu(adCercevesi, QStringLiteral("txttxtAciklama"), 50);
  txtlngTabloNo_->setMaximumWidth(110);
  adDuzen->addWidget(new QLabel(QStringLiteral("Rapor No"), adCercevesi), 0, 0);
  adDuzen->addWidget(txtlngTabloNo_, 0, 1, Qt::AlignLeft);
  adDuzen->addWidget(new QLabel(QStringLiteral("Rapor Adı"), adCercevesi), 1, 0);
  adDuzen->addWidget(txttxtTabloAdi_, 1, 1);
  adDuzen->addWidget(new QLabel(QStringLiteral("Açıklama"), adCercevesi), 2, 0);
  adDuzen->addWidget(txttxtAciklama_, 2, 1);
  adDuzen->setColumnStretch(1, 1);
  ana->addWidget(adCercevesi);

  auto* orta = new QHBoxLayout;
  auto* kagit = new QGroupBox(QStringLiteral("Kağıt Boyutu"), this);
  auto* kagitDuzen = new QGridLayout(kagit);
  lstSayfaTuru_ = new QListWidget(kagit);
  lstSayfaTuru_->setObjectName(QStringLiteral("lstSayfaTuru"));
  // The row number is later read back as the paper type, so the items must be added in enum order
  // and GenisForm must be 0.
  for (int t = GenisForm; t <= OzelBoyut; ++t) lstSayfaTuru_->addItem(SayfaTuruAdi(t));
  // Room for five rows; sizeHintForRow(0) needs an item to measure, so this comes after the list
  // is filled.
  lstSayfaTuru_->setFixedHeight(lstSayfaTuru_->sizeHintForRow(0) * 5 + 2 * lstSayfaTuru_->frameWidth() + 4);
  lstSayfaTuru_->setMinimumWidth(130);
  txtintGenislik_ = metinKutusu(kagit, QStringLiteral("txtintGenislik"));
  txtintYukseklik_ = metinKutusu(kagit, QStringLiteral("txtintYukseklik"));
  txtintGenislik_->setMaximumWidth(70);
  txtintYukseklik_->setMaximumWidth(70);
  kagitDuzen->addWidget(lstSayfaTuru_, 0, 0, 3, 1);
  kagitDuzen->addWidget(new QLabel(QStringLiteral("Genişlik"), kagit), 0, 1);
  kagitDuzen->addWidget(txtintGenislik_, 0, 2);
  kagitDuzen->addWidget(new QLabel(QStringLiteral("mm"), kagit), 0, 3);
  kagitDuzen->addWidget(new QLabel(QStringLiteral("Yükseklik"), kagit), 1, 1);
  kagitDuzen->addWidget(txtintYukseklik_, 1, 2);
  kagitDuzen->addWidget(new QLabel(QStringLiteral("mm"), kagit), 1, 3);
  orta->addWidget(kagit, 1);

  auto* yon = new QGroupBox(QStringLiteral("Yazdırma Yönü"), this);
  auto* yonDuzen = new QGridLayout(yon);
  optDikey_ = new QRadioButton(QStringLiteral("Dikey"), yon);
  optDikey_->setObjectName(QStringLiteral("optDikey"));
  optYatay_ = new QRadioButton(QStringLiteral("Yatay"), yon);
  optYatay_->setObjectName(QStringLiteral("optYatay"));
  imgDikey_ = new QLabel(yon);
  imgDikey_->setObjectName(QStringLiteral("imgDikey"));
  imgDikey_->setPixmap(sayfaResmi(true));
  imgYatay_ = new QLabel(yon);
  imgYatay_->setObjectName(QStringLiteral("imgYatay"));
  imgYatay_->setPixmap(sayfaResmi(false));
  yonDuzen->addWidget(imgDikey_, 0, 0, Qt::AlignCenter);
  yonDuzen->addWidget(optDikey_, 0, 1);
  yonDuzen->addWidget(imgYatay_, 1, 0, Qt::AlignCenter);
  yonDuzen->addWidget(optYatay_, 1, 1);
  orta->addWidget(yon);
  ana->addLayout(orta);

  auto* dugmeler = new QHBoxLayout;
  cmdGelismis_ = mvx::ui::namedButton(this, QStringLiteral("cmdGelismis"), QStringLiteral("&Gelişmiş"));
  cmdTamam_ = mvx::ui::namedButton(this, QStringLiteral("cmdTamam"), QStringLiteral("&Tamam"));
  QPushButton* iptal = mvx::ui::namedButton(this, QStringLiteral("cmdIptal"), QStringLiteral("&İptal"));
  // QDialog would otherwise let Enter press an auto-default button; here Enter belongs to the
  // chains set up below.
  for (QPushButton* b : {cmdGelismis_, cmdTamam_, iptal}) b->setAutoDefault(false);
  dugmeler->addWidget(cmdGelismis_);
  dugmeler->addStretch(1);
  dugmeler->addWidget(cmdTamam_);
  dugmeler->addWidget(iptal);
  ana->addLayout(dugmeler);

  TamSayiKutusu(txtlngTabloNo_, 1, kEnBuyukDizaynNo);
  TamSayiKutusu(txtintGenislik_, 1, 32767);
  TamSayiKutusu(txtintYukseklik_, 1, 32767);
  // The list leads straight to "&Tamam", because the size boxes are locked for a standard paper.
  // With "Özel Boyut" the focus starts in the width box and goes on to the height and then the
  // button. Reaching a button by Enter also clicks it.
  auto* zincir = new EnterZinciri(this);
  zincir->ekle(txtlngTabloNo_, txttxtTabloAdi_);
  zincir->ekle(txttxtTabloAdi_, txttxtAciklama_);
  zincir->ekle(txttxtAciklama_, lstSayfaTuru_);
  zincir->ekle(lstSayfaTuru_, cmdTamam_);
  zincir->ekle(txtintGenislik_, txtintYukseklik_);
  zincir->ekle(txtintYukseklik_, cmdTamam_);
  zincir->ekle(optDikey_, cmdTamam_);
  zincir->ekle(optYatay_, cmdTamam_);
  imgDikey_->installEventFilter(this);
  imgYatay_->installEventFilter(this);

  connect(lstSayfaTuru_, &QListWidget::currentRowChanged, this, [this](int tur) { sayfaTuruSecildi(tur); });
  connect(optDikey_, &QRadioButton::clicked, this, [this] { yonSecildi(true); });
  connect(optYatay_, &QRadioButton::clicked, this, [this] { yonSecildi(false); });
  connect(cmdGelismis_, &QPushButton::clicked, this, [this] { Gelismis(); });
  connect(cmdTamam_, &QPushButton::clicked, this, [this] { Tamam(); });
  connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmYeniDizayn::eventFilter(QObject* nesne, QEvent* olay) {
  if (olay->type() == QEvent::MouseButtonRelease && (nesne == imgDikey_ || nesne == imgYatay_)) {
    QRadioButton* secenek = nesne == imgDikey_ ? optDikey_ : optYatay_;
    // A picture whose option is already chosen changes nothing; calling yonSecildi again would
    // exchange entered sizes a second time.
    if (!secenek->isChecked()) {
      // setChecked does not emit clicked, so yonSecildi has to be called by hand.
      secenek->setChecked(true);
      yonSecildi(nesne == imgDikey_);
    }
    return true;
  }
  return QDialog::eventFilter(nesne, olay);
}

// Starts from fresh default settings. If the suggested number cannot be read, the message is shown
// and the rest of the dialog is still set up.
void frmYeniDizayn::yukle() {
  pbl = YeniDizaynBilgileri{};
  try {
    txtlngTabloNo_->setText(QString::number(OnerilenDizaynNo(dizaynDurumu().RaporDb)));
  } catch (const mvx::db::DbError& e) {
    kutu(e.userMessage(), QStringLiteral("Yeni Rapor"), Icon::Critical, this);
  }
  // Set before the paper is chosen, because sayfaTuruSecildi reads the orientation to get the
  // size.
  optDikey_->setChecked(true);
  // Clearing the row first makes the next line a real change, so currentRowChanged fires and fills
  // the sizes even when GenisForm was already current.
  lstSayfaTuru_->setCurrentRow(-1);
  lstSayfaTuru_->setCurrentRow(GenisForm);
}

// A paper with a known size fills and locks the two boxes. "Özel Boyut" empties and unlocks them,
// and any other row without a size leaves them as they are.
void frmYeniDizayn::sayfaTuruSecildi(int tur) {
  if (const auto olcu = SayfaOlcusu(tur, optDikey_->isChecked())) {
    txtintGenislik_->setText(QString::number(olcu->first));
    txtintYukseklik_->setText(QString::number(olcu->second));
    txtintGenislik_->setEnabled(false);
    txtintYukseklik_->setEnabled(false);
  } else if (tur == OzelBoyut) {
    txtintGenislik_->setEnabled(true);
    txtintYukseklik_->setEnabled(true);
    txtintGenislik_->clear();
    txtintYukseklik_->clear();
    txtintGenislik_->setFocus();
  }
}

// For a standard paper the size is looked up anew for the orientation; for entered sizes, 100 by
// 200 becomes 200 by 100.
void frmYeniDizayn::yonSecildi(bool dikey) {
  if (const auto olcu = SayfaOlcusu(lstSayfaTuru_->currentRow(), dikey)) {
    txtintGenislik_->setText(QString::number(olcu->first));
    txtintYukseklik_->setText(QString::number(olcu->second));
  } else {
    // Entered sizes are exchanged, as the paper is turned.
    const QString g = txtintGenislik_->text();
    // The text of the width box is overwritten here, which is why g keeps it. Both boxes have the
    // range 1 to 32767, so either value fits the other box.
    txtintGenislik_->setText(txtintYukseklik_->text());
    txtintYukseklik_->setText(g);
  }
}

// Hands the current entries to the settings dialog and takes them back only when it was accepted;
// a cancel leaves the boxes and pbl untouched.
void frmYeniDizayn::Gelismis() {
  frmSayfaAyarlari ayarlar(nullptr, this);
  ayarlar.bytIslem = 1;
  ayarlar.yukle(&pbl);
  // qMax turns the row -1 of an empty selection into the first paper.
  ayarlar.kutulariAl(txtlngTabloNo_->text(), txttxtTabloAdi_->text(), txttxtAciklama_->text(), qMax(0, lstSayfaTuru_->currentRow()),
                     optDikey_->isChecked(), txtintGenislik_->text(), txtintYukseklik_->text());
  if (mvx::ui::execModal(ayarlar) != QDialog::Accepted) return;
  // The settings come back: the boxes in their order, then the public values.
  txtlngTabloNo_->setText(ayarlar.kutuMetni("txtlngTabloNo"));
  txttxtTabloAdi_->setText(ayarlar.kutuMetni("txttxtTabloAdi"));
  txttxtAciklama_->setText(ayarlar.kutuMetni("txttxtAciklama"));
  const YeniDizaynBilgileri b = ayarlar.bilgiler();
  // A changed row runs sayfaTuruSecildi, which rewrites or clears the size boxes. The sizes are
  // therefore copied back after it, or they would be lost.
  lstSayfaTuru_->setCurrentRow(b.sayfaTuru);
  optDikey_->setChecked(b.dikeyYatay == 0);
  optYatay_->setChecked(b.dikeyYatay != 0);
  txtintGenislik_->setText(ayarlar.kutuMetni("txtintGenislik"));
  txtintYukseklik_->setText(ayarlar.kutuMetni("txtintYukseklik"));
  // Keeps the settings that no box of this dialog shows, for bilgiler to use when the header is
  // written.
  pbl = b;
}

// An empty number box reads as 0, so the result is fit for saving only after CheckValues.
// dikeyYatay is 0 for portrait and 1 for landscape.
YeniDizaynBilgileri frmYeniDizayn::bilgiler() const {
  YeniDizaynBilgileri b = pbl;
  b.no = txtlngTabloNo_->text().toInt();
  b.ad = txttxtTabloAdi_->text().trimmed();
  b.aciklama = txttxtAciklama_->text();
  b.sayfaTuru = qMax(0, lstSayfaTuru_->currentRow());
  b.dikeyYatay = optDikey_->isChecked() ? 0 : 1;
  b.genislik = txtintGenislik_->text().toInt();
  b.yukseklik = txtintYukseklik_->text().toInt();
  return b;
}

bool frmYeniDizayn::CheckValues() {
  // The trimmed name goes back into the box, so the text checked is also the text passed on by
  // Tamam.
  txttxtTabloAdi_->setText(txttxtTabloAdi_->text().trimmed());
  const auto hata = DizaynGirisiniDenetle(dizaynDurumu().RaporDb, txtlngTabloNo_->text(), txttxtTabloAdi_->text(),
                                          QStringLiteral("Geçersiz Rapor No"));
  if (hata) {
    kutu(hata->mesaj, hata->baslik, Icon::Warning, this);
    // hata->kutu holds the object name of the box at fault; an unknown name just moves no focus.
    if (QWidget* w = findChild<QWidget*>(hata->kutu)) w->setFocus();
    return false;
  }
  // A page of no size cannot be laid out: "Özel Boyut" needs both sizes.
  if (txtintGenislik_->text().isEmpty() || txtintYukseklik_->text().isEmpty()) {
    kutu(QStringLiteral("'Genişlik' ve 'Yükseklik' boş geçilemez."), QStringLiteral("Eksik Bilgi"), Icon::Warning, this);
    (txtintGenislik_->text().isEmpty() ? txtintGenislik_ : txtintYukseklik_)->setFocus();
    return false;
  }
  return true;
}

void frmYeniDizayn::BaslikBilgileriKaydet(qint32 no) {
  YeniDizaynBilgileri b = bilgiler();
  // The number given by the caller wins over the one in the box.
  b.no = no;
  YeniDizaynKaydet(dizaynDurumu().RaporDb, b);
}

// The order matters: input is checked first, then the open design is closed, and only then is the
// header written. A cancel while closing ends the command before anything is stored.
void frmYeniDizayn::Tamam() {
  if (!CheckValues()) return;
  if (acikDizayniKapat && !acikDizayniKapat()) return;
  const qint32 no = txtlngTabloNo_->text().toInt();
  // After a database error the dialog stays open with its entries, and neither AktifDizaynNo nor
  // the window is changed.
  try {
    BaslikBilgileriKaydet(no);
  } catch (const mvx::db::DbError& e) {
    kutu(e.userMessage(), QStringLiteral("Yeni Rapor"), Icon::Critical, this);
    return;
  }
  dizaynDurumu().AktifDizaynNo = no;
  if (dizaynAc) dizaynAc(no, txttxtTabloAdi_->text());
  accept();
}

// ---- frmFarkliKaydet ----------------------------------------------------------------------------

frmFarkliKaydet::frmFarkliKaydet(DizaynDeposu& depo, QWidget* parent) : QDialog(parent), depo_(depo) {
  setObjectName(QStringLiteral("frmFarkliKaydet"));
  setWindowTitle(QStringLiteral("Farklı Kaydet"));
  auto* ana = new QGridLayout(this);
  txtlngTabloNo_ = metinKutusu(this, QStringLiteral("txtlngTabloNo"));
  txttxtTabloAdi_ = metinKutusu(this, QStringLiteral("txttxtTabloAdi"), 50);
  txttxtAciklama_ = metinKutusu(this, QStringLiteral("txttxtAciklama"), 50);
  txtlngTabloNo_->setMaximumWidth(110);
  trvGrup_ = new mvx::ui::CheckTree(this);
  trvGrup_->setObjectName(QStringLiteral("trvGrup"));
  trvGrup_->setMinimumHeight(160);
  ana->addWidget(new QLabel(QStringLiteral("Rapor No"), this), 0, 0);
  ana->addWidget(txtlngTabloNo_, 0, 1, Qt::AlignLeft);
  ana->addWidget(new QLabel(QStringLiteral("Rapor Adı"), this), 1, 0);
  ana->addWidget(txttxtTabloAdi_, 1, 1);
  ana->addWidget(new QLabel(QStringLiteral("Açıklama"), this), 2, 0);
  ana->addWidget(txttxtAciklama_, 2, 1);
  ana->addWidget(new QLabel(QStringLiteral("Rapor Grubu"), this), 3, 0, Qt::AlignTop);
  ana->addWidget(trvGrup_, 3, 1);
  ana->setColumnMinimumWidth(1, 320);
  auto* dugmeler = new QHBoxLayout;
  QPushButton* tamam = mvx::ui::namedButton(this, QStringLiteral("cmdTamam"), QStringLiteral("&Tamam"));
  QPushButton* iptal = mvx::ui::namedButton(this, QStringLiteral("cmdIptal"), QStringLiteral("&İptal"));
  // No Enter chain is set up in this dialog; Enter in a box presses the default button.
  tamam->setDefault(true);
  dugmeler->addStretch(1);
  dugmeler->addWidget(tamam);
  dugmeler->addWidget(iptal);
  ana->addLayout(dugmeler, 4, 0, 1, 2);
  TamSayiKutusu(txtlngTabloNo_, 1, kEnBuyukDizaynNo);
  connect(tamam, &QPushButton::clicked, this, [this] { Tamam(); });
  connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
}

void frmFarkliKaydet::yukle() {
  const mvx::db::Database& db = dizaynDurumu().RaporDb;
  // Number and group tree share one try block, so when the number cannot be read the tree is not
  // loaded either. Name and description are emptied in any case.
  try {
    txtlngTabloNo_->setText(QString::number(OnerilenDizaynNo(db)));
    GrupAgaciYukle(trvGrup_, db);
  } catch (const mvx::db::DbError& e) {
    kutu(e.userMessage(), QStringLiteral("Farklı Kaydet"), Icon::Critical, this);
  }
  txttxtTabloAdi_->clear();
  txttxtAciklama_->clear();
}

// Checks number and name as the new-design dialog does, but with its own caption text; page sizes
// are not asked for here.
bool frmFarkliKaydet::CheckValues() {
  txttxtTabloAdi_->setText(txttxtTabloAdi_->text().trimmed());
  const auto hata = DizaynGirisiniDenetle(dizaynDurumu().RaporDb, txtlngTabloNo_->text(), txttxtTabloAdi_->text(),
                                          QStringLiteral("Tekrarlı Bilgi"));
  if (!hata) return true;
  kutu(hata->mesaj, hata->baslik, Icon::Warning, this);
  if (QWidget* w = findChild<QWidget*>(hata->kutu)) w->setFocus();
  return false;
}

void frmFarkliKaydet::Tamam() {
  if (!CheckValues()) return;
  const qint32 yeni = txtlngTabloNo_->text().toInt();
  // The tag of a tree node is its group number; with nothing ticked the design is stored with
  // group 0.
  const qint32 grup = trvGrup_->checkedItem() ? mvx::ui::CheckTree::tagOf(trvGrup_->checkedItem()).toInt() : 0;
  try {
    // AktifDizaynNo still names the source design here, so it may take the new number only after
    // this call has succeeded.
    FarkliKaydet(depo_, dizaynDurumu().AktifDizaynNo, yeni, txttxtTabloAdi_->text(), txttxtAciklama_->text(), grup);
  } catch (const mvx::db::DbError& e) {
    kutu(e.userMessage(), QStringLiteral("Farklı Kaydet"), Icon::Critical, this);
    return;
  }
  dizaynDurumu().AktifDizaynNo = yeni;
  // The window gets the finished caption, built from the new number and the trimmed name.
  if (kaydedildi) kaydedildi(yeni, DizaynPenceresiBasligi(yeni, txttxtTabloAdi_->text()));
  accept();
}

}  // namespace Dizayn
