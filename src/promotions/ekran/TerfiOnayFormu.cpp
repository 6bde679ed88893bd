/*
 * Shows and prints three approval documents with one dialog whose layout depends on the document
 * given at construction. The constructor loads the header and the due persons into liste_, fills
 * the boxes from it and ties the grid's ticks to its selection. Printing goes the other way: the
 * boxes are written back to the header in liste_, and only then is the report made from it. A null
 * txtItaAmiriUnvani marks the list document, which keeps the title in a label instead.
 */
#include "promotions/ekran/TerfiOnayFormu.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/ekran/Komut.h"
#include "common/ekran/ListeFormu.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/report/Report.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NamedButton.h"

using Terfi::OnayBelgesi;
using Terfi::TerfiOnayListesi;

namespace {

// With March as the active month, the text speaks of 15 February to 14 March, both days included.
// It is display text only; the selection itself happens in liste_.
const QString kAciklama = QStringLiteral(
    "Fiili Terfi tarihleri Aktif ayla kontrol edilir. Bir Önceki Ayın 15 ile (15'dahil) bu ayın 14'ü (14 dahil) "
    "arasında terfi edecekler ekrana gelir.");

// The routine a load error is shown under.
QString yuklemeRutini(OnayBelgesi belge) {
  return belge == OnayBelgesi::KademeListesi ? QStringLiteral("Form_Terfi_Onay_Listesi:Form(Load)")
                                             : TerfiOnayListesi::listeAdi(belge) + QStringLiteral(" : Form_Load");
}

}  // namespace

QString TerfiOnayFormu::baslik(OnayBelgesi belge) {
  switch (belge) {
    case OnayBelgesi::KademeListesi: return QStringLiteral("TERFİ İŞLEMLERİ / KADEME TERFİSİ GELENLER LİSTESİ");
    case OnayBelgesi::KademeFormu: return QStringLiteral("KADEME ONAY FORMU (HER SAYFADA BİR KİŞİ ÇIKAR)");
    case OnayBelgesi::DereceFormu: return QStringLiteral("DERECE YÜKSELME ONAY FORMU");
  }
  // Reached only with a value outside the three documents. Leaving out a default case lets the
  // compiler warn when a new document has no title.
  return {};
}

TerfiOnayFormu::TerfiOnayFormu(OnayBelgesi belge, const EkranHaklari& haklar, QWidget* parent)
    : QDialog(parent), liste_(belge, durum().donem) {
  Q_UNUSED(haklar);  // the forms print only
  const bool listeMi = belge == OnayBelgesi::KademeListesi;
  setObjectName(TerfiOnayListesi::listeAdi(belge));
  durum().AcilanFormAdi = objectName();
  setWindowTitle(genelmodule::FormCaption(baslik(belge)));

  auto* ana = new QVBoxLayout(this);
  auto* ust = new QHBoxLayout;
  auto* kutular = new QGridLayout;
  // Returns the label together with the box, because the third row's label is needed later. The
  // first two rows keep only the box.
  const auto kutu = [&](const QString& ad, const QString& etiket, int satir) {
    auto* e = new QLabel(etiket, this);
    kutular->addWidget(e, satir, 0);
    auto* k = new QLineEdit(this);
    k->setObjectName(ad);
    kutular->addWidget(k, satir, 1);
    return std::pair{e, k};
  };
  Txt_Ili = kutu(QStringLiteral("Txt_Ili"), QStringLiteral(" İLİ"), 0).second;
  Txt_Ilcesi = kutu(QStringLiteral("Txt_Ilcesi"), QStringLiteral(" İLÇESİ"), 1).second;
  auto [etiket, mudur] = kutu(QStringLiteral("TxtMudur"), listeMi ? Terfi::kMudurEtiketi : QStringLiteral(" İTA AMİRİ"), 2);
  TxtMudur = mudur;
  mudurEtiketi = etiket;
  mudurEtiketi->setObjectName(QStringLiteral("Label1_2"));
  if (!listeMi) {
    // Made only for the two forms; on the list the pointer stays null, and CmdPrint_Click tests
    // exactly that. The box sits in row 3 under the others without a label.
    txtItaAmiriUnvani = new QLineEdit(this);
    txtItaAmiriUnvani->setObjectName(QStringLiteral("txtItaAmiriUnvani"));
    kutular->addWidget(txtItaAmiriUnvani, 3, 1);
  }
  ust->addLayout(kutular, 1);
  auto* aciklama = new QGroupBox(QStringLiteral("AÇIKLAMA"), this);
  aciklama->setObjectName(QStringLiteral("fraAciklama"));
  auto* aciklamaDuzeni = new QVBoxLayout(aciklama);
  auto* metin = new QLabel(listeMi ? u' ' + kAciklama : kAciklama, aciklama);
  metin->setObjectName(QStringLiteral("lblAciklama"));
  metin->setWordWrap(true);
  aciklamaDuzeni->addWidget(metin);
  ust->addWidget(aciklama, 1);
  ana->addLayout(ust);

  SprPersonnel_ = new mvx::grid::GridView(this);
  SprPersonnel_->setObjectName(QStringLiteral("SprPersonnel"));
  ana->addWidget(SprPersonnel_, 1);

  auto* dugmeler = new QHBoxLayout;
  const auto dugme = [&](const QString& ad, const QString& yazi) {
    QPushButton* d = mvx::ui::namedButton(this, ad, yazi);
    dugmeler->addWidget(d);
    return d;
  };
  QPushButton* isaretli = dugme(QStringLiteral("CmdSign"), QStringLiteral("Tümü İşaretli"));
  QPushButton* isaretsiz = dugme(QStringLiteral("CmdUnsign"), QStringLiteral("Tümü İşaretsiz"));
  dugmeler->addStretch(1);
  cmdOnay_ = dugme(QStringLiteral("cmdOnay"), QStringLiteral("Onay Seçimi"));
  QPushButton* yazdir = dugme(QStringLiteral("CmdPrint"), QStringLiteral("&Liste Al"));
  QPushButton* cikis = dugme(QStringLiteral("CmdExit"), QStringLiteral("Çı&kış (Esc)"));
  ana->addLayout(dugmeler);

  // Contents: the header boxes, then the due persons.
  Komut::Calistir(yuklemeRutini(belge), [this, listeMi] {
    // The header and the persons are loaded by separate commands, so a header that cannot be read
    // leaves the boxes as they are and the persons are still loaded.
    liste_.basligiYukle();
    const Terfi::OnayBasligi& b = liste_.baslik();
    Txt_Ili->setText(b.Il);
    Txt_Ilcesi->setText(b.Ilce);
    TxtMudur->setText(b.Mudur);
    if (listeMi)
      mudurEtiketi->setText(b.Unvan);
    else
      txtItaAmiriUnvani->setText(b.Unvan);
  }, Komut::HataDavranisi::Uyari, this);
  Komut::Calistir(QStringLiteral("General:Personel_Yukle"), [this] { liste_.personelYukle(); },
                  Komut::HataDavranisi::Uyari, this);
  mvx::grid::Sheet& s = liste_.personel();
  // The file number column is shown and open to typing only on the step form, where the lock ends
  // at kGorev. On the other two documents it is hidden and the lock runs on through kDosyaNo.
  const bool dosyaNo = belge == OnayBelgesi::KademeFormu;
  s.setColHidden(TerfiOnayListesi::kDosyaNo, !dosyaNo);
  s.setLocked(mvx::grid::CellRange::columns(TerfiOnayListesi::kNo,
                                            dosyaNo ? TerfiOnayListesi::kGorev : TerfiOnayListesi::kDosyaNo),
              true);
  // Ties the grid to the selection in liste_, so ticks turned on screen or by the two buttons
  // decide whom hazirla prints. The persons are loaded before this.
  auto* baglayici = new mvx::liste::ListeSecimBaglayici(SprPersonnel_, liste_.secim());
  baglayici->tumuButonlari(isaretli, isaretsiz);

  cmdOnay_->setEnabled(false);  // until the approval dialog is given
  connect(cmdOnay_, &QPushButton::clicked, this, [this] {
    if (onaySecimi_) onaySecimi_(this);
  });
  connect(yazdir, &QPushButton::clicked, this, &TerfiOnayFormu::CmdPrint_Click);
  connect(cikis, &QPushButton::clicked, this, &QDialog::close);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->bindCaptionKeys();
  davranis_->bindKey(QKeyCombination(Qt::Key_F7), yazdir);
}

TerfiOnayFormu::~TerfiOnayFormu() = default;

// The button is enabled only while a function is held; an empty one turns it off again.
void TerfiOnayFormu::setOnaySecimi(std::function<void(QWidget*)> onaySecimi) {
  onaySecimi_ = std::move(onaySecimi);
  cmdOnay_->setEnabled(bool(onaySecimi_));
}

void TerfiOnayFormu::CmdPrint_Click() {
  // Counts rows, not ticks: a grid with persons but no tick passes this test and goes on to
  // hazirla.
  if (liste_.personel().maxRows() == 0) {
    mvx::ui::info(kTerfiYok, {}, this);
    return;
  }
  // What the boxes hold now is what prints.
  Terfi::OnayBasligi& b = liste_.baslik();
  // Since b refers to the header inside liste_, these assignments must come before hazirla, which
  // receives no header of its own. Spaces around the typed texts are dropped.
  b.Il = Txt_Ili->text().trimmed();
  b.Ilce = Txt_Ilcesi->text().trimmed();
  b.Mudur = TxtMudur->text().trimmed();
  // On the list the title is read back from the label, which holds the loaded title, or its first
  // caption if the header could not be loaded.
  b.Unvan = txtItaAmiriUnvani ? txtItaAmiriUnvani->text().trimmed() : mudurEtiketi->text();
  Komut::Calistir(objectName() + QStringLiteral(":CmdPrint_Click"), [this] {
    mvx::liste::KayitliIlerleme ilerleme;
    // The report belongs to this block and is lent to the preview by reference, so a function
    // given to setOnizleyici must not keep it after returning. A null report ends the print
    // without a preview.
    std::unique_ptr<rpt::Report> rapor = liste_.hazirla(ilerleme);
    if (!rapor) return;
    if (onizleyici_)
      onizleyici_(*rapor, this);
    else
      rpt::ReportViewer::exec(*rapor, this);
  }, Komut::HataDavranisi::DevamEdilebilir, this);
}

void TerfiOnayFormu::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Set at each showing and combined with the present state, so the dialog opens maximized without
  // losing other window flags.
  setWindowState(windowState() | Qt::WindowMaximized);
}
