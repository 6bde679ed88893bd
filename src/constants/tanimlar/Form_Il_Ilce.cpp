#include "constants/tanimlar/Form_Il_Ilce.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "constants/IlIlce.h"
#include "constants/SablonOkuma.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/message/MessageService.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::grid::Sheet;
namespace ui = mvx::ui;

namespace {

constexpr int kBosSatir = 30;

const ui::MessageRequest kKayitSorusu{QStringLiteral("Değişiklikler Kaydedilsin Mi?"),
                                      QStringLiteral("Değişiklik Yaptınız"), ui::Icon::Question,
                                      ui::Buttons::YesNo, ui::Answer::Yes};

void sorunuGoster(const std::optional<ui::MessageRequest>& sorun, QWidget* sahip) {
  if (sorun) ui::showMessage(*sorun, sahip);
}

}  // namespace

Form_Il_Ilce::Form_Il_Ilce(const EkranHaklari& haklar, QWidget* parent) : QDialog(parent), haklar_(haklar) {
  setObjectName(QStringLiteral("Form_Il_Ilce"));
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("İl, İlçe ve Hizmet Puan Girişi")));
  olustur();
  davranis_ = new ui::FormBehavior(this);
  davranis_->bindCaptionKeys();
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->setSaveQuestion(kKayitSorusu);
  davranis_->setSaveHandler([this] { return Kaydet(); });
  for (QPushButton* b : {satirEkle_, satirSil_}) {
    davranis_->setKeyMoves(b, ui::KeyMoves::None);
    b->installEventFilter(this);
  }
  ui::BusyCursor bekle;
  LoadIl();
  davranis_->centerOverMainWindow();
}

Form_Il_Ilce::~Form_Il_Ilce() = default;

void Form_Il_Ilce::olustur() {
  auto* cerceve = new QGroupBox(QStringLiteral("İl ve İlçe Tanımları"), this);
  auto* gridler = new QHBoxLayout(cerceve);

  const auto gridKur = [&](const QString& ad, const QString& etiket, const QStringList& basliklar) {
    auto* kutu = new QVBoxLayout;
    kutu->addWidget(new QLabel(etiket, cerceve));
    auto* grid = new GridView(cerceve);
    grid->setObjectName(ad);
    grid->sheet().setMaxCols(int(basliklar.size()));
    grid->sheet().setMaxRows(kBosSatir);
    for (int c = 0; c < basliklar.size(); ++c) grid->sheet().setText(0, c + 1, basliklar[c]);
    grid->setEnterAction(GridView::EnterAction::NextColThenRow);
    kutu->addWidget(grid);
    gridler->addLayout(kutu);
    return grid;
  };
  iller_ = gridKur(QStringLiteral("vaSpread1"), QStringLiteral("İLLER"), {QStringLiteral("Kod"), QStringLiteral("İl Adı")});
  ilceler_ = gridKur(QStringLiteral("vaSpread2"), QStringLiteral("İLÇELER"),
                     {QStringLiteral("Kod"), QStringLiteral("İlçe Adı"), QStringLiteral("Puan"), QStringLiteral("Sınıf")});
  Sheet& il = iller_->sheet();
  il.setFormat(CellRange::column(1), CellFormat::integer(0, 250));
  il.setFormat(CellRange::column(2), CellFormat::edit(20));
  Sheet& ilce = ilceler_->sheet();
  ilce.setFormat(CellRange::column(1), CellFormat::integer(0, 999));
  ilce.setFormat(CellRange::column(2), CellFormat::edit(20));
  ilce.setFormat(CellRange::column(3), CellFormat::integer(0, 999));
  ilce.setFormat(CellRange::column(4), CellFormat::edit(1));

  const auto dugme = [this](const QString& ad, const QString& yazi) {
    auto* b = new QPushButton(yazi, this);
    b->setObjectName(ad);
    b->setAutoDefault(false);
    return b;
  };
  cmdDefault_ = dugme(QStringLiteral("CmdDefault"), QStringLiteral("Varsayılan Değerleri Yükle"));
  kayitTus_ = dugme(QStringLiteral("KayitTus"), QStringLiteral("Ka&yıt (F2)"));
  satirEkle_ = dugme(QStringLiteral("Command4"), QStringLiteral("Satır &Ekle"));
  satirSil_ = dugme(QStringLiteral("Command5"), QStringLiteral("Satır &Sil"));
  cikis_ = dugme(QStringLiteral("Command1"), QStringLiteral("Çı&kış (Esc)"));
  auto* dugmeler = new QHBoxLayout;
  for (QPushButton* b : {cmdDefault_, kayitTus_, satirEkle_, satirSil_, cikis_}) dugmeler->addWidget(b);

  auto* ana = new QVBoxLayout(this);
  ana->addWidget(cerceve);
  ana->addLayout(dugmeler);
  resize(760, 560);

  connect(cmdDefault_, &QPushButton::clicked, this, &Form_Il_Ilce::VarsayilanYukle);
  connect(kayitTus_, &QPushButton::clicked, this, [this] { Kaydet(); });
  connect(satirEkle_, &QPushButton::clicked, this, [this] {
    if (davranis_->requireWriteRight()) SatirEkle();
  });
  connect(satirSil_, &QPushButton::clicked, this, [this] {
    if (davranis_->requireWriteRight()) SatirSil();
  });
  connect(cikis_, &QPushButton::clicked, this, &QWidget::close);

  connect(iller_, &GridView::cellClicked, this, [this](int, int satir) { ilSecildi(satir); });
  connect(iller_, &GridView::leaveCell, this, [this](int, int satir, int, int yeniSatir, bool* iptal) {
    ilSatirindanAyriliyor(satir, yeniSatir, iptal);
  });
  connect(iller_, &GridView::cellChanged, this, [this] { ilDegisti(); });
  connect(ilceler_, &GridView::cellChanged, this, [this] { ilceDegisti(); });
  connect(ilceler_, &GridView::cellClicked, this, [this] { satirTuslariniAyarla(false); });
  connect(iller_, &GridView::keyDown, this, [this](QKeyEvent* e, bool* islendi) {
    *islendi = anahtarTusu(*iller_, e->key());
  });
  connect(ilceler_, &GridView::keyDown, this, [this](QKeyEvent* e, bool* islendi) {
    *islendi = anahtarTusu(*ilceler_, e->key());
  });
}

bool Form_Il_Ilce::degisti() const { return ilDegisti_ || ilceDegisti_; }

void Form_Il_Ilce::durumuGuncelle() {
  kayitTus_->setEnabled(degisti());
  // Without the write right nothing can be stored, so leaving asks nothing.
  davranis_->setChanged(degisti() && haklar_.yazma);
}

void Form_Il_Ilce::ilDegisti() {
  if (yukleniyor_) return;
  ilDegisti_ = true;
  durumuGuncelle();
}

void Form_Il_Ilce::ilceDegisti() {
  if (yukleniyor_) return;
  ilceDegisti_ = true;
  durumuGuncelle();
}

void Form_Il_Ilce::LoadIl() {
  yukleniyor_ = true;  // the first selection of a province asks nothing
  aktifIl_ = 0;
  const QList<SabitTanimlar::IlSatiri> iller = SabitTanimlar::IlleriOku(durum().SabitDb);
  Sheet& s = iller_->sheet();
  if (!iller.isEmpty()) {
    Sheet::UpdateBatch toplu(s);
    s.setMaxRows(0);
    for (const auto& il : iller) {
      const int r = s.appendRow();
      s.setText(r, 1, il.kod);
      s.setText(r, 2, il.ad);
    }
  }
  iller_->setActiveCell(1, 1);
  if (aktifIl_ == 0) ilSecildi(1);  // the grid's active cell was already there
  ilSatiriniBoya(aktifIl_);
  ilDegisti_ = ilceDegisti_ = false;
  yukleniyor_ = false;
  durumuGuncelle();
}

void Form_Il_Ilce::LoadIlce(int ilKodu) {
  const bool onceki = yukleniyor_;
  yukleniyor_ = true;
  Sheet& s = ilceler_->sheet();
  {
    Sheet::UpdateBatch toplu(s);
    s.setMaxRows(0);
    for (const auto& ilce : SabitTanimlar::IlceleriOku(durum().SabitDb, ilKodu)) {
      const int r = s.appendRow();
      s.setTexts(r, 1, {ilce.kod, ilce.ad, ilce.puan, ilce.sinif});
    }
  }
  ilceDegisti_ = false;
  yukleniyor_ = onceki;
}

void Form_Il_Ilce::aktifHucreyiKoy(GridView& grid, int satir, int sutun) {
  if (satir < 1) return;
  // Moving the active cell to where the row was is no choice of another province.
  const bool onceki = hucreKonuyor_;
  hucreKonuyor_ = true;
  grid.setActiveCell(satir, sutun);
  hucreKonuyor_ = onceki;
}

void Form_Il_Ilce::ilSecildi(int satir) {
  if (hucreKonuyor_) return;
  satirTuslariniAyarla(true);
  if (satir < 1 || satir > iller_->sheet().maxRows() || satir == aktifIl_) return;
  aktifIl_ = satir;
  const int kod = SabitTanimlar::KodDegeri(iller_->sheet().text(satir, 1));
  if (kod != 0) LoadIlce(kod);
  ilceDegisti_ = false;
  durumuGuncelle();
}

void Form_Il_Ilce::ilSatirindanAyriliyor(int satir, int yeniSatir, bool* iptal) {
  if (hucreKonuyor_ || yeniSatir < 1 || yeniSatir == satir || yeniSatir == aktifIl_) return;
  if (ilceDegisti_ && !yukleniyor_) {
    if (haklar_.yazma && ui::showMessage(kKayitSorusu, this) == ui::Answer::Yes && !ilcekaydet()) {
      *iptal = true;  // the districts did not pass their checks: stay on the province
      return;
    }
    ilceDegisti_ = false;
    durumuGuncelle();
  }
  ilSatiriniBoya(yeniSatir);
}

void Form_Il_Ilce::ilSatiriniBoya(int satir) {
  Sheet& s = iller_->sheet();
  s.setForeColor(CellRange::columns(1, 2), Qt::black);
  if (satir >= 1 && satir <= s.maxRows()) s.setForeColor(CellRange::block(satir, 1, satir, 2), Qt::red);
}

void Form_Il_Ilce::satirTuslariniAyarla(bool iller) {
  illerde_ = iller;
  satirEkle_->setText(iller ? QStringLiteral("İl Satır &Ekle") : QStringLiteral("İlçe Satır &Ekle"));
  satirSil_->setText(iller ? QStringLiteral("İl Satır &Sil") : QStringLiteral("İlçe Satır &Sil"));
}

bool Form_Il_Ilce::anahtarTusu(GridView& grid, int tus) {
  if (&grid == iller_ && tus == Qt::Key_Insert) {
    SatirEkle();
    return true;
  }
  if (&grid == iller_ && tus == Qt::Key_Delete) {
    SatirSil();
    return true;
  }
  if ((tus == Qt::Key_Return || tus == Qt::Key_Enter) && grid.activeRow() == grid.sheet().maxRows() &&
      grid.activeCol() == grid.sheet().maxCols()) {
    const int yeni = grid.sheet().appendRow();
    grid.setActiveCell(yeni, 1);
    return true;
  }
  return false;
}

bool Form_Il_Ilce::eventFilter(QObject* nesne, QEvent* olay) {
  if ((nesne == satirEkle_ || nesne == satirSil_) && olay->type() == QEvent::KeyPress) {
    const int tus = static_cast<QKeyEvent*>(olay)->key();
    if (tus == Qt::Key_Insert) {
      SatirEkle();
      return true;
    }
    if (tus == Qt::Key_Delete) {
      SatirSil();
      return true;
    }
    if (tus == Qt::Key_Up || tus == Qt::Key_Down) {
      const int hedef = aktifIl_ + (tus == Qt::Key_Down ? 1 : -1);
      if (hedef >= 1 && hedef <= iller_->sheet().maxRows()) iller_->setActiveCell(hedef, qMax(1, iller_->activeCol()));
      iller_->setFocus();
      return true;
    }
  }
  return QDialog::eventFilter(nesne, olay);
}

void Form_Il_Ilce::SatirEkle() {
  Satir_Sutun_Ekle(illerde_ ? *iller_ : *ilceler_);
  ui::setDefaultArrow();
}

void Form_Il_Ilce::SatirSil() {
  Satir_Sutun_Sil(illerde_ ? *iller_ : *ilceler_);
  ui::setDefaultArrow();
}

void Form_Il_Ilce::Satir_Sutun_Ekle(GridView& grid) {
  Sheet& s = grid.sheet();
  const int aktif = grid.activeRow();
  if (aktif >= 1 && aktif <= s.maxRows()) {
    const int sutun = qMax(1, grid.activeCol());
    s.insertRowsAt(aktif);
    // The current province moves down with its row; the new empty row is the active one.
    if (&grid == iller_ && aktifIl_ >= aktif) ++aktifIl_;
    aktifHucreyiKoy(grid, aktif, sutun);
  } else {
    s.appendRow();
  }
  &grid == iller_ ? ilDegisti() : ilceDegisti();
}

void Form_Il_Ilce::Satir_Sutun_Sil(GridView& grid) {
  Sheet& s = grid.sheet();
  &grid == iller_ ? ilDegisti() : ilceDegisti();
  if (s.maxRows() < 1) return;
  const int aktif = grid.activeRow();
  const int sutun = qMax(1, grid.activeCol());
  const int silinen = aktif >= 1 && aktif < s.maxRows() ? aktif : s.maxRows();
  s.deleteRows(silinen);
  aktifHucreyiKoy(grid, qMin(silinen, s.maxRows()), sutun);
  if (&grid != iller_) return;
  // The districts on show belong to the current province: when its row goes they belong to no
  // row any more and are not stored under another province.
  if (silinen == aktifIl_) {
    aktifIl_ = 0;
    ilceDegisti_ = false;
    durumuGuncelle();
  } else if (silinen < aktifIl_) {
    --aktifIl_;
  }
}

bool Form_Il_Ilce::Kaydet() {
  if (!davranis_->requireWriteRight()) return false;
  try {
    ui::BusyCursor bekle;
    const auto sorun =
        SabitTanimlar::IlVeIlceleriKaydet(durum().SabitDb, iller_->sheet(), ilceler_->sheet(), aktifIl_);
    if (sorun) {
      ui::setDefaultArrow();
      sorunuGoster(sorun, this);
      return false;
    }
  } catch (const std::exception& e) {
    ui::error(SabitTanimlar::SablonHatasiMetni(e), {}, this);
    return false;
  }
  ilDegisti_ = ilceDegisti_ = false;
  durumuGuncelle();
  return true;
}

bool Form_Il_Ilce::ilcekaydet() {
  if (!davranis_->requireWriteRight()) return false;
  try {
    const auto sorun = SabitTanimlar::IlceleriKaydet(durum().SabitDb, iller_->sheet(), ilceler_->sheet(), aktifIl_);
    if (sorun) {
      sorunuGoster(sorun, this);
      return false;
    }
  } catch (const std::exception& e) {
    ui::error(SabitTanimlar::SablonHatasiMetni(e), {}, this);
    return false;
  }
  ilceDegisti_ = false;
  durumuGuncelle();
  return true;
}

void Form_Il_Ilce::VarsayilanYukle() {
  if (!davranis_->requireWriteRight()) return;
  if (!ui::askYesNo(QStringLiteral("Varsayılan değerler kaydediliyor. Devam etmek istediğinizden emin misiniz?"),
                    Module_Ortak::ProgramAdi(), ui::Answer::Yes, this))
    return;
  std::optional<ui::MessageRequest> sorun;
  try {
    ui::BusyCursor bekle;
    sorun = SabitTanimlar::IlIlceVarsayilanlariYukle(durum().SabitDb);
  } catch (const std::exception& e) {
    sorun = ui::MessageRequest{SabitTanimlar::SablonHatasiMetni(e), {}, ui::Icon::Critical};
  }
  if (sorun) {
    sorunuGoster(sorun, this);
    return;
  }
  LoadIl();
}
