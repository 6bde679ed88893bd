#include "declarations/ekran/frmSGKTanimlari.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/VeritabaniAc.h"
#include "common/ekran/Formlar.h"
#include "common/ekran/Komut.h"
#include "declarations/ekran/BildirgeKomutu.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NamedButton.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::ui::Answer;
using mvx::ui::Buttons;
using mvx::ui::Icon;

frmSGKTanimlari::frmSGKTanimlari(const EkranHaklari& haklar, QWidget* parent) : QDialog(parent), haklar_(haklar) {
  setObjectName(QStringLiteral("frmSGKTanimlari"));
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("SGK Tanımları")));

  auto* FRA_GRUP = new QGroupBox(QStringLiteral("SGK TANIM GRUPLARI"), this);
  spreadKod_ = new GridView(FRA_GRUP);
  spreadKod_->setObjectName(QStringLiteral("spreadKod"));
  {
    mvx::grid::Sheet& s = spreadKod_->sheet();
    s.setMaxCols(1);
    s.setText(0, 1, QStringLiteral("Tanımlamalar"));
    const QList<SgkTanimlari::Grup>& g = SgkTanimlari::Gruplar();
    s.setMaxRows(int(g.size()));
    for (int i = 0; i < g.size(); ++i) s.setText(i + 1, 1, g[i].ad);
    s.setLocked(CellRange::all(), true);
    spreadKod_->setOperationMode(GridView::OperationMode::ReadOnly);
    spreadKod_->setVisibleRowsHint(5);
  }
  (new QVBoxLayout(FRA_GRUP))->addWidget(spreadKod_);

  auto* FRA_DETAY = new QGroupBox(QStringLiteral("SGK TANIM DETAYLARI"), this);
  LBL_ACIKLAMA_ = new QLabel(QStringLiteral("Tanım Açıklama"), FRA_DETAY);
  LBL_ACIKLAMA_->setObjectName(QStringLiteral("LBL_ACIKLAMA"));
  spreadKodAciklama_ = new GridView(FRA_DETAY);
  spreadKodAciklama_->setObjectName(QStringLiteral("spreadKodAciklama"));
  {
    mvx::grid::Sheet& s = spreadKodAciklama_->sheet();
    s.setMaxCols(2);
    s.setTexts(0, 1, {QStringLiteral("Kodu"), QStringLiteral("Tanımı")});
    s.setColWidth(2, 50);
    spreadKodAciklama_->setVisibleRowsHint(16);
    spreadKodAciklama_->setEnterAction(GridView::EnterAction::NextCol);
  }
  auto* detay = new QVBoxLayout(FRA_DETAY);
  detay->addWidget(LBL_ACIKLAMA_);
  detay->addWidget(spreadKodAciklama_, 1);

  auto* Kayit_Tus = mvx::ui::namedButton(this, QStringLiteral("Kayit_Tus"), QStringLiteral("Ka&yıt "));
  auto* CmdDefault = mvx::ui::namedButton(this, QStringLiteral("CmdDefault"), QStringLiteral("Varsayılan Değerleri Yükle"));
  auto* Command2 = mvx::ui::namedButton(this, QStringLiteral("Command2"), QStringLiteral("Çı&kış (ESC)"));
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addWidget(Kayit_Tus);
  dugmeler->addWidget(CmdDefault);
  dugmeler->addStretch(1);
  dugmeler->addWidget(Command2);
  auto* ust = new QHBoxLayout;
  ust->addWidget(FRA_GRUP);
  ust->addWidget(FRA_DETAY, 1);
  auto* ana = new QVBoxLayout(this);
  ana->addLayout(ust, 1);
  ana->addLayout(dugmeler);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->setSaveQuestionNeedsWriteRight(true);
  davranis_->setSaveQuestion({QStringLiteral("YAPILAN DEGİŞİKLİKLER KAYIT EDİLSİN Mİ?"), Module_Ortak::ProgramAdi(),
                              Icon::Question, Buttons::YesNoCancel, Answer::Yes});
  davranis_->setSaveHandler([this] { return TanimlariKaydet(); });
  davranis_->bindKey(QKeyCombination(Qt::Key_Escape), Command2);

  connect(Kayit_Tus, &QPushButton::clicked, this, [this] { TanimlariKaydet(); });
  connect(CmdDefault, &QPushButton::clicked, this, [this] { CmdDefault_Click(); });
  connect(Command2, &QPushButton::clicked, this, &QWidget::close);
  connect(spreadKod_, &GridView::leaveCell, this, [this](int, int row, int, int newRow, bool* iptal) {
    if (yukleniyor_ || newRow == row || newRow < 1) return;
    if (!degisiklikSor()) *iptal = true;
  });
  connect(spreadKod_, &GridView::cellClicked, this, [this](int, int row) {
    if (!yukleniyor_ && row >= 1 && row != grupSatiri_) TanimlariYukle(row);
  });
  connect(spreadKodAciklama_, &GridView::cellChanged, this, [this](int, int) {
    if (!yukleniyor_) davranis_->setChanged(true);
  });
  connect(spreadKodAciklama_, &GridView::keyDown, this, [this](QKeyEvent* e, bool* islendi) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && spreadKodAciklama_->activeCol() == 2 &&
        spreadKodAciklama_->activeRow() == spreadKodAciklama_->sheet().maxRows()) {
      satirEkle();
      *islendi = true;
    }
  });

  TanimlariYukle(1);
  genelmodule::CenterForm(this);
}

void frmSGKTanimlari::TanimlariYukle(int satir) {
  const QList<SgkTanimlari::Grup>& g = SgkTanimlari::Gruplar();
  if (satir < 1 || satir > g.size()) return;
  grupSatiri_ = satir;
  grup_ = g[satir - 1];
  yukleniyor_ = true;
  LBL_ACIKLAMA_->setText(grup_.ad);
  mvx::grid::Sheet& s = spreadKodAciklama_->sheet();
  {
    mvx::grid::Sheet::UpdateBatch toplu(s);
    s.setMaxRows(0);
    s.setFormat(CellRange::column(1), grup_.metinKodu ? CellFormat::edit(grup_.kodUzunlugu)
                                                      : CellFormat::edit(3).aligned(Qt::AlignRight));
    s.setFormat(CellRange::column(2), CellFormat::edit(grup_.tanimUzunlugu));
    QList<SgkTanimlari::Satir> satirlar;
    BildirgeKomutu::Calistir(QStringLiteral("frmSGKTanimlari:TanimlariYukle"),
                    [&] { satirlar = SgkTanimlari::Oku(durum().SabitDb, grup_); }, this);
    s.setMaxRows(std::max<int>(1, int(satirlar.size())));
    for (int i = 0; i < satirlar.size(); ++i) s.setTexts(i + 1, 1, {satirlar[i].kodu, satirlar[i].tanimi});
  }
  {
    const QSignalBlocker sessiz(spreadKod_);
    spreadKod_->setActiveCell(satir, 1);
  }
  davranis_->setChanged(false);
  yukleniyor_ = false;
}

void frmSGKTanimlari::satirEkle() {
  mvx::grid::Sheet& s = spreadKodAciklama_->sheet();
  const int r = s.appendRow();
  s.setText(r, 1, QString::number(r));
  davranis_->setChanged(true);
  spreadKodAciklama_->setActiveCell(r, 2);
}

bool frmSGKTanimlari::degisiklikSor() {
  if (!davranis_->isChanged()) return true;
  return davranis_->confirmLeave();
}

bool frmSGKTanimlari::TanimlariKaydet() {
  if (!davranis_->requireWriteRight()) return false;
  const mvx::grid::Sheet& s = spreadKodAciklama_->sheet();
  QList<SgkTanimlari::Satir> satirlar;
  for (int r = 1; r <= s.maxRows(); ++r) satirlar.append({s.text(r, 1), s.text(r, 2)});
  if (const auto red = SgkTanimlari::Denetle(grup_, satirlar)) {
    mvx::ui::warning(red->mesaj, QStringLiteral("Uyarı"), this);
    spreadKodAciklama_->setActiveCell(red->satir, 1);
    return false;
  }
  if (!BildirgeKomutu::Calistir(QStringLiteral("frmSGKTanimlari:TanimlariKaydet"),
                       [&] { SgkTanimlari::Kaydet(durum().SabitDb, grup_, satirlar); }, this))
    return false;
  davranis_->setChanged(false);
  TanimlariYukle(grupSatiri_);
  return true;
}

void frmSGKTanimlari::CmdDefault_Click() {
  if (!davranis_->requireWriteRight()) return;
  if (mvx::ui::showMessage({QStringLiteral("Varsayılan değerler Yükleniyor. Devam etmek istediğinizden emin misiniz?"),
                            Module_Ortak::ProgramAdi(), Icon::Question, Buttons::YesNo, Answer::No},
                           this) != Answer::Yes)
    return;
  BildirgeKomutu::Calistir(QStringLiteral("frmSGKTanimlari:CmdDefault_Click"), [&] {
    const std::optional<QString> sablon = genelmodule::SablonBul(QStringLiteral("SABIT.MDX"));
    SgkTanimlari::VarsayilanlariYukle(durum().SabitDb, sablon.value_or(durum().ProgramYolu + QStringLiteral("/SABIT.MDX")), grup_);
  }, this);
  davranis_->setChanged(false);
  TanimlariYukle(grupSatiri_);
}
