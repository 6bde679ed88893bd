#include "bulk/ekran/Form_PerNo_Duzenleme.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "bulk/ekran/TopluEkranOrtak.h"
#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/ekran/Komut.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "common/ArkaPlanIsi.h"
#include "runs/ekran/HesapBilesenleri.h"
#include "shell/AyDegisimi.h"
#include "common/AyKisiSatirlari.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;

namespace {
enum DuzenlemeSutunu { dNo = 1, dAd, dGorev, dDerece, dKademe, dKadro };
const QColor kTasinanRenk(100, 100, 100);
}  // namespace

Form_PerNo_Duzenleme::Form_PerNo_Duzenleme(const EkranIstegi& istek, QWidget* parent)
    : QDialog(parent ? parent : istek.sahip), haklar_(istek.haklar), tablo_(0, dKadro) {
  setObjectName(kAd);
  Kabuk::AyaBagli(this);
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("Personel Sıra Numarası Düzenleme")));

  auto* dikkat = new QGroupBox(QStringLiteral("Dikkat"), this);
  dikkat->setObjectName(QStringLiteral("fraDikkat"));
  auto* dd = new QVBoxLayout(dikkat);
  auto* uyari = new QLabel(QStringLiteral("İşleme başlamadan önce mutlaka bilgilerinizin YEDEĞİNİ alınız."), dikkat);
  uyari->setObjectName(QStringLiteral("lblDikkat"));
  dd->addWidget(uyari);

  auto* bilgiler = new QGroupBox(QStringLiteral("Personel Bilgileri"), this);
  bilgiler->setObjectName(QStringLiteral("fraPersonelBilgileri"));
  auto* bd = new QVBoxLayout(bilgiler);
  Sp_Personel_ = new mvx::grid::GridView(bilgiler);
  Sp_Personel_->setObjectName(QStringLiteral("Sp_Personel"));
  Sp_Personel_->setVisibleRowsHint(16);
  Sp_Personel_->setSheet(&tablo_);
  Sp_Personel_->setOperationMode(mvx::grid::GridView::OperationMode::Row);
  Sp_Personel_->setSelectionMode(QAbstractItemView::ContiguousSelection);
  bd->addWidget(Sp_Personel_, 1);
  TopluEkran::Basliklar(tablo_, {QStringLiteral("No"), QStringLiteral("Adı Soyadı"), QStringLiteral("Görevi"),
                                 QStringLiteral("Derece"), QStringLiteral("Kademe"), QStringLiteral("Kadro Durumu")});
  tablo_.setFormat(CellRange::column(dNo), CellFormat::integer());
  tablo_.setLocked(CellRange::all(), true);

  auto* sira = new QGroupBox(QStringLiteral("Sıra"), this);
  sira->setObjectName(QStringLiteral("fraSira"));
  auto* sd = new QVBoxLayout(sira);
  auto ok = [&](const QString& ad, const QString& ikon, const QString& ipucu) {
    auto* b = new QToolButton(sira);
    b->setObjectName(ad);
    b->setIcon(QIcon::fromTheme(ikon));
    b->setToolTip(ipucu);
    b->setIconSize(QSize(32, 32));
    sd->addWidget(b);
    return b;
  };
  auto* yukari = ok(QStringLiteral("Cmd_Sira_Yukari"), QStringLiteral("go-up"), QStringLiteral("Seçilenleri yukarı taşı"));
  auto* asagi = ok(QStringLiteral("Cmd_Sira_Asagi"), QStringLiteral("go-down"), QStringLiteral("Seçilenleri aşağı taşı"));
  sd->addStretch(1);

  auto* kaydet = new QPushButton(QStringLiteral("Ka&yıt"), this);
  kaydet->setObjectName(QStringLiteral("Cmd_Kaydet"));
  auto* cikis = new QPushButton(QStringLiteral("Çı&kış"), this);
  cikis->setObjectName(QStringLiteral("Cmd_Cikis"));
  for (QPushButton* b : {kaydet, cikis}) b->setAutoDefault(false);

  ilerleme_ = new HesapEkrani::IlerlemeCercevesi(false, this);
  ilerleme_->setObjectName(QStringLiteral("Frm_Esas"));

  auto* orta = new QHBoxLayout;
  orta->addWidget(bilgiler, 1);
  orta->addWidget(sira);
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch(1);
  dugmeler->addWidget(kaydet);
  dugmeler->addWidget(cikis);
  auto* ana = new QVBoxLayout(this);
  ana->addWidget(dikkat);
  ana->addLayout(orta, 1);
  ana->addWidget(ilerleme_);
  ana->addLayout(dugmeler);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->bindKey(QKeyCombination(Qt::Key_Escape), cikis);
  calistirici_ = new HesapEkrani::HesapCalistirici(this, cikis, ilerleme_);
  calistirici_->setKilitlenecekler({bilgiler, sira, kaydet});
  connect(yukari, &QToolButton::clicked, this, &Form_PerNo_Duzenleme::Cmd_Sira_Yukari_Click);
  connect(asagi, &QToolButton::clicked, this, &Form_PerNo_Duzenleme::Cmd_Sira_Asagi_Click);
  connect(kaydet, &QPushButton::clicked, this, &Form_PerNo_Duzenleme::Cmd_Kaydet_Click);
  connect(cikis, &QPushButton::clicked, this, [this] {
    if (!calistirici_->durdur()) close();
  });
  connect(Sp_Personel_, &mvx::grid::GridView::cellRightClicked, this, [this](int col, int row) {
    if (row == 0 && col >= 1) sirala(col);
  });
  connect(Sp_Personel_, &mvx::grid::GridView::leaveCell, this, [this](int, int row, int, int yeniSatir, bool*) {
    if (yeniSatir != row) boyamayiKaldir();
  });

  Komut::Calistir(kAd + QStringLiteral(":Form_Load"), [this] { Personel_Yukle(); }, Komut::HataDavranisi::Uyari, this);
  resize(900, 620);
  davranis_->centerOverMainWindow();
}

Form_PerNo_Duzenleme::~Form_PerNo_Duzenleme() = default;

void Form_PerNo_Duzenleme::bekle() { calistirici_->bekle(); }

void Form_PerNo_Duzenleme::closeEvent(QCloseEvent* event) {
  if (!calistirici_->kapanabilir()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void Form_PerNo_Duzenleme::Personel_Yukle() {
  mvx::ui::BusyCursor kum;
  mvx::grid::Sheet::UpdateBatch toplu(tablo_);
  tablo_.setMaxRows(0);
  boyali_ = false;
  tablo_.setBackColor(CellRange::all(), QColor());
  yukleme_ = Numaralama::AyYukle(durum().BordroDb, durum().AktifAy);
  for (const AyKisileri::Satir& k : AyKisileri::Satirlar(durum().BordroDb, durum().AktifAy)) {
    const int r = tablo_.appendRow();
    tablo_.setText(r, dNo, QString::number(k.no));
    tablo_.setText(r, dAd, k.ad + u' ' + k.soyad);
    tablo_.setTexts(r, dGorev, {k.gorev, k.derece, k.kademe, k.kadroDurumu});
  }
  if (tablo_.maxRows() > 0) Sp_Personel_->setActiveCell(1, 1);
}

void Form_PerNo_Duzenleme::sirala(int sutun) {
  tablo_.sortRows({{sutun, Qt::DescendingOrder}, {dGorev, Qt::DescendingOrder}});
}

void Form_PerNo_Duzenleme::boyamayiKaldir() {
  if (!boyali_) return;
  tablo_.setBackColor(CellRange::all(), QColor());
  tablo_.setForeColor(CellRange::all(), QColor());
  boyali_ = false;
}

void Form_PerNo_Duzenleme::Cmd_Sira_Yukari_Click() { tasi(-1); }
void Form_PerNo_Duzenleme::Cmd_Sira_Asagi_Click() { tasi(1); }

void Form_PerNo_Duzenleme::tasi(int yon) {
  if (!haklar_.yazma) {
    TopluEkran::YetkiYok(this);
    return;
  }
  int ilk = 0, son = 0;
  for (const QModelIndex& i : Sp_Personel_->selectionModel()->selectedRows()) {
    const int r = i.row() + 1;
    ilk = ilk == 0 ? r : std::min(ilk, r);
    son = std::max(son, r);
  }
  if (ilk == 0) ilk = son = Sp_Personel_->activeRow();
  if (ilk == 0) return;
  if ((yon < 0 && ilk == 1) || (yon > 0 && son == tablo_.maxRows())) return;
  boyamayiKaldir();
  tablo_.moveRowBlock(ilk, son, ilk + yon);
  ilk += yon;
  son += yon;
  // The moved block is selected again and marked.
  QSignalBlocker sessiz(Sp_Personel_);
  Sp_Personel_->setActiveCell(ilk, 1);
  const QItemSelection secim(tablo_.index(ilk - 1, 0), tablo_.index(son - 1, tablo_.maxCols() - 1));
  Sp_Personel_->selectionModel()->select(secim, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  tablo_.setBackColor(CellRange::rows(ilk, son), kTasinanRenk);
  tablo_.setForeColor(CellRange::rows(ilk, son), Qt::white);
  boyali_ = true;
}

void Form_PerNo_Duzenleme::Cmd_Kaydet_Click() {
  if (calistirici_->calisiyor()) return;
  if (!haklar_.yazma) {
    TopluEkran::YetkiYok(this);
    return;
  }
  if (mvx::ui::showMessage({QStringLiteral("Personel kayıt numaralarının sıraları değişecek. Devam Etmek istiyor musunuz?"),
                            QStringLiteral("UYARI"), mvx::ui::Icon::Critical, mvx::ui::Buttons::YesNo,
                            mvx::ui::Answer::No},
                           this) != mvx::ui::Answer::Yes) {
    Komut::Calistir(kAd + QStringLiteral(":Personel_Yukle"), [this] { Personel_Yukle(); }, Komut::HataDavranisi::Uyari,
                    this);
    return;
  }
  Toplu::SiraNoIstegi istek;
  istek.sira = TopluEkran::Numaralar(tablo_, dNo);
  istek.yukleme = yukleme_;
  bool devam = false;
  Komut::Calistir(kAd + QStringLiteral(":Cmd_Kaydet_Click"),
                  [&] { devam = TopluEkran::SahipsizlarOnaylandi(durum().donem, istek.sahipsizler, this); },
                  Komut::HataDavranisi::Uyari, this);
  if (!devam) return;
  const Donem donem = durum().donem;
  auto* ilerleme = &calistirici_->ilerleme();
  auto sonuc = std::make_shared<Toplu::Sonuc>();
  auto hata = std::make_shared<QString>();
  calistirici_->baslat(
      QStringLiteral("Cmd_Kaydet_Click"),
      [donem, istek, ilerleme, sonuc, hata] {
        mvx::arkaplan::KendiBaglantilari b(donem);
        try {
          *sonuc = Toplu::PersonelNumaralariniDuzenle(b.donem(), istek, *ilerleme);
        } catch (const IsHatasi& e) {
          *hata = e.mesaj();
        }
      },
      [this, sonuc, hata] {
        Personel_Yukle();
        if (!hata->isEmpty()) {
          mvx::ui::warning(*hata, QStringLiteral("UYARI"), this);
          return;
        }
        sonuc_ = *sonuc;
        if (!sonuc_.resimSorunlari.isEmpty())
          mvx::ui::warning(QStringLiteral("Numaralar değiştirildi; bazı resimler yerine taşınamadı (kurum yeniden "
                                          "açıldığında tamamlanacak):\n") +
                               sonuc_.resimSorunlari.join(u'\n'),
                           QStringLiteral("UYARI"), this);
      });
}
