#include "constants/tanimlar/frmGorevTanimlari.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/ekran/CakismaSorusu.h"
#include "common/ekran/HataKutusu.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "constants/GorevTanimlari.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/message/MessageService.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::grid::Sheet;
using SabitTanimlar::kGorevSutunSayisi;
namespace ui = mvx::ui;

namespace {

constexpr int kEnAzSatir = 22;
constexpr int kEkOdemeSutunu = 11;

}  // namespace

frmGorevTanimlari::frmGorevTanimlari(const EkranHaklari& haklar, QWidget* parent)
    : QDialog(parent), haklar_(haklar), grup_(SabitTanimlar::GorevGrubuNo(durum().AktifGorevGrubu)) {
  setObjectName(QStringLiteral("frmGorevTanimlari"));
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("GÖREV TANIMLARI")));
  olustur();
  davranis_ = new ui::FormBehavior(this);
  davranis_->bindCaptionKeys();
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->setSaveHandler([this] { return Kaydet(); });
  davranis_->setKeyMoves(txtEkOdeme_, ui::KeyMoves::None);  // Enter is swallowed there
  setWindowState(Qt::WindowMaximized);
  ui::setDefaultArrow();
  GorevDoldur();
}

frmGorevTanimlari::~frmGorevTanimlari() = default;

void frmGorevTanimlari::olustur() {
  grid_ = new GridView(this);
  grid_->setObjectName(QStringLiteral("vspGorevler"));
  Sheet& s = grid_->sheet();
  s.setMaxCols(kGorevSutunSayisi);
  s.setTexts(0, 1,
             {QStringLiteral("Görev Kodu"), QStringLiteral("Görev Tanımı"), QStringLiteral("Maliye Kodu"),
              QStringLiteral("Oyak Kesinti Oranı"), QStringLiteral("İş Güçlüğü Zammı"),
              QStringLiteral("Eleman Temininde Güçlük Zammı"), QStringLiteral("İş Riski Zammı"),
              QStringLiteral("Mali Sorumluluk Zammı"), QStringLiteral("Sözleşme Puanı (Sağlık Bakanlığı)"),
              QStringLiteral("Sözleşme Tutarı (Diğer)"), QStringLiteral("Ek Ödeme Oranı"),
              QStringLiteral("Ücret Göstergesi (666.SKT)"), QStringLiteral("Tazminat Göstergesi (666.SKT)")});
  s.setFormat(CellRange::column(1), CellFormat::edit(30));
  s.setFormat(CellRange::column(2), CellFormat::edit(30));
  s.setFormat(CellRange::column(3), CellFormat::edit(7));
  // Rates and points keep the four places their columns hold (two always shown); the contract
  // amount and the indicators of the law 666 take two.
  for (int c = 4; c <= kGorevSutunSayisi; ++c) {
    const bool oranVeyaPuan = c <= 9 || c == kEkOdemeSutunu;
    s.setFormat(CellRange::column(c), oranVeyaPuan ? CellFormat::number(4, 0, 0, false).showing(2)
                                                   : CellFormat::number(2, 0, 0, false));
  }
  s.setColHidden(1, true);
  s.setMaxRows(kEnAzSatir);
  grid_->setEnterAction(GridView::EnterAction::NextColThenRow);
  connect(grid_, &GridView::cellChanged, this, [this] { degisti(); });
  // Enter in the last cell and the down arrow in the last row add an empty row.
  connect(grid_, &GridView::keyDown, this, [this](QKeyEvent* e, bool* islendi) {
    Sheet& s = grid_->sheet();
    const bool sonSatir = grid_->activeRow() == s.maxRows();
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (sonSatir && ((enter && grid_->activeCol() == kGorevSutunSayisi) || e->key() == Qt::Key_Down)) {
      const int yeni = s.appendRow();
      grid_->setActiveCell(yeni, enter ? 2 : grid_->activeCol());
      *islendi = true;
    }
  });

  auto* toplu = new QGroupBox(QStringLiteral("Toplu Ek Ödeme İşleme"), this);
  auto* topluKutu = new QHBoxLayout(toplu);
  topluKutu->addWidget(new QLabel(QStringLiteral("Ek Öd.Göst."), toplu));
  txtEkOdeme_ = new QLineEdit(toplu);
  txtEkOdeme_->setObjectName(QStringLiteral("txtEkOdeme"));
  txtEkOdeme_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), txtEkOdeme_));
  topluKutu->addWidget(txtEkOdeme_);
  auto* aktar = new QPushButton(QStringLiteral("Aktar"), toplu);
  aktar->setObjectName(QStringLiteral("cmdEkOdemeTasi"));
  aktar->setAutoDefault(false);
  topluKutu->addWidget(aktar);
  connect(aktar, &QPushButton::clicked, this, &frmGorevTanimlari::Aktar);

  auto* dikkat = new QGroupBox(QStringLiteral("DİKKAT"), this);
  auto* dikkatKutu = new QVBoxLayout(dikkat);
  auto* uyari = new QLabel(QStringLiteral(
                               "Görev Tanımı değişikliğini \"Toplu Bilgi İşleme\" bölümü \"Görev Tanımı Değişikliği\" "
                               "kısmından yapınız. Tazminat ve personel bilgilerinde kullanıldı ise düzenlemeler "
                               "otomatik olarak yaptırılır."),
                           dikkat);
  uyari->setWordWrap(true);
  dikkatKutu->addWidget(uyari);
  auto* zamPuanlari = new QLabel(kZamPuanlariKaynagi, dikkat);
  zamPuanlari->setObjectName(QStringLiteral("lblZamPuanlari"));
  zamPuanlari->setWordWrap(true);
  dikkatKutu->addWidget(zamPuanlari);

  const auto dugme = [this](const QString& ad, const QString& yazi) {
    auto* b = new QPushButton(yazi, this);
    b->setObjectName(ad);
    b->setAutoDefault(false);
    return b;
  };
  auto* iptal = dugme(QStringLiteral("Cmd_Delete"), QStringLiteral("İ&ptal Et"));
  auto* kayit = dugme(QStringLiteral("CmdSave"), QStringLiteral("Ka&yıt"));
  auto* cikis = dugme(QStringLiteral("CmdExit"), QStringLiteral("Çı&kış (Esc)"));
  connect(iptal, &QPushButton::clicked, this, &frmGorevTanimlari::GorevIptal);
  connect(kayit, &QPushButton::clicked, this, [this] { Kaydet(); });
  connect(cikis, &QPushButton::clicked, this, &QWidget::close);

  auto* alt = new QHBoxLayout;
  alt->addWidget(toplu);
  alt->addWidget(dikkat, 1);
  for (QPushButton* b : {iptal, kayit, cikis}) alt->addWidget(b);
  auto* ana = new QVBoxLayout(this);
  ana->addWidget(grid_, 1);
  ana->addLayout(alt);
}

void frmGorevTanimlari::showEvent(QShowEvent* olay) {
  QDialog::showEvent(olay);
  grid_->setFocus();
}

// The editor stays maximised: a restore maximises it again (minimising is left alone).
void frmGorevTanimlari::changeEvent(QEvent* olay) {
  QDialog::changeEvent(olay);
  if (olay->type() != QEvent::WindowStateChange) return;
  if (!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
    QTimer::singleShot(0, this, [this] { setWindowState(windowState() | Qt::WindowMaximized); });
}

void frmGorevTanimlari::degisti() {
  if (yukleniyor_) return;
  davranis_->setChanged(haklar_.yazma);
}

void frmGorevTanimlari::GorevDoldur() {
  yukleniyor_ = true;
  topluEkOdeme_.reset();
  Sheet& s = grid_->sheet();
  try {
    const QList<SabitTanimlar::GorevSatiri> gorevler = SabitTanimlar::GorevleriOku(durum().SabitDb, grup_);
    Sheet::UpdateBatch toplu(s);
    s.setMaxRows(0);
    for (const auto& g : gorevler) {
      const int r = s.appendRow();
      s.setTexts(r, 1, {g.gorevKodu, g.gorevTanimi, g.maliyeKodu});
      for (int i = 0; i < 10; ++i) s.setNumber(r, 4 + i, g.degerler[i]);
      s.setLocked(CellRange::cell(r, 2), true);
    }
    s.ensureMinRows(kEnAzSatir);
  } catch (const std::exception& e) {
    s.ensureMinRows(kEnAzSatir);
    yukleniyor_ = false;
    Module_Ortak::GenelHata(e, QStringLiteral("General:GorevDoldur"), true);
  }
  yukleniyor_ = false;
  davranis_->setChanged(false);
}

void frmGorevTanimlari::Aktar() {
  const double deger = MGenel::NullToCurrency(txtEkOdeme_->text()).toDouble();
  Sheet& s = grid_->sheet();
  for (int r = 1; r <= s.maxRows(); ++r) s.setNumber(r, kEkOdemeSutunu, deger);
  topluEkOdeme_ = deger;
  degisti();
}

void frmGorevTanimlari::GorevIptal() {
  Sheet& s = grid_->sheet();
  const int satir = grid_->activeRow();
  const QString unvan = satir >= 1 ? s.text(satir, 1) : QString();
  if (!ui::askYesNo(unvan + QStringLiteral(" Görev Tanımını İptal Etmek İstediğinizden Emin misiniz?"),
                    QStringLiteral("Silme İşlemi"), ui::Answer::Yes, this) ||
      satir < 1)
    return;
  s.deleteRows(satir);
  s.ensureMinRows(kEnAzSatir);
  grid_->setFocus();
  degisti();
}

bool frmGorevTanimlari::Kaydet() {
  if (!davranis_->requireWriteRight()) return false;
  const Sheet& s = grid_->sheet();
  QList<SabitTanimlar::GorevSatiri> satirlar;
  for (int r = 1; r <= s.maxRows(); ++r) {
    SabitTanimlar::GorevSatiri g;
    g.gorevKodu = s.text(r, 1);
    g.gorevTanimi = s.text(r, 2);
    g.maliyeKodu = s.text(r, 3);
    for (int i = 0; i < 10; ++i) g.degerler[i] = s.number(r, 4 + i);
    satirlar.append(g);
  }
  QStringList basliklar;
  for (int c = 1; c <= s.maxCols(); ++c) basliklar << s.text(0, c);
  const QStringList gecilenler = SabitTanimlar::AdsizDoluSatirlar(satirlar, basliklar, topluEkOdeme_);
  int kaydedilen = 0;
  try {
    ui::BusyCursor bekle;
    kaydedilen = SabitTanimlar::GorevleriKaydet(durum().SabitDb, grup_, satirlar);
  } catch (const std::exception& e) {
    Module_Ortak::GenelHata(e, QStringLiteral("General:GorevKaydet"), true);
    return false;
  }
  // The titles just stored become stored titles: locked, in their new order.
  GorevDoldur();
  grid_->setFocus();
  // What was written, and the rows passed over for want of a title: their values are gone now.
  Cakisma::KayitNotuGoster(this, QStringLiteral("Bilgi"), QStringLiteral("Görev tanımları kaydedildi: %1 görev.").arg(kaydedilen),
                           QStringLiteral("Görev tanımı boş olduğu için kaydedilmeyen satırlar"), gecilenler);
  return true;
}
