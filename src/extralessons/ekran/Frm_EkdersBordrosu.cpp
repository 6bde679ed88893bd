#include "extralessons/ekran/Frm_EkdersBordrosu.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/GridProcedures.h"
#include "platform/grid/view/GridView.h"
#include "platform/report/Report.h"

using mvx::grid::CellRange;
using mvx::grid::Sheet;
using namespace Module_EkDers;

Frm_EkdersBordrosu::Frm_EkdersBordrosu(const EkranIstegi& istek)
    : ListeSecimFormu(istek, kAd, QStringLiteral("EK DERS BORDROSU"), true, QStringLiteral("Tp Sa"),
                      QStringLiteral("CMD_CIKIS")) {
  CHK_GOREV_YERI = new QCheckBox(QStringLiteral("Görev Yeri Çıksın"), FRA_LISTE_PARAMETRELERI);
  CHK_GOREV_YERI->setObjectName(QStringLiteral("CHK_GOREV_YERI"));
  parametreler_->addWidget(CHK_GOREV_YERI, 0, Qt::AlignLeft);

  auto* siralama = new QGroupBox(QStringLiteral("Sıralama"), this);
  siralama->setObjectName(QStringLiteral("FRA_SIRALAMA"));
  auto* sv = new QVBoxLayout(siralama);
  const char* const siraAdlari[] = {" No", "T.C. Kimlik No", "Adı Soyadı", "Görev Yeri"};
  for (int i = 0; i < 4; ++i) {
    auto* o = new QRadioButton(QString::fromUtf8(siraAdlari[i]), siralama);
    o->setObjectName(QStringLiteral("OPT_SIRALAMA_%1").arg(i));
    sv->addWidget(o, 0, Qt::AlignLeft);
    connect(o, &QRadioButton::clicked, this, [this, i] { sirala(i); });
    OPT_SIRALAMA[std::size_t(i)] = o;
  }
  OPT_SIRALAMA[0]->setChecked(true);

  auto* duzenler = new QGroupBox(QStringLiteral("Bordro"), this);
  duzenler->setObjectName(QStringLiteral("FRA_BORDRO"));
  auto* dv = new QVBoxLayout(duzenler);
  const auto secenek = [&](const char* ad, const char* yazi) {
    auto* o = new QRadioButton(QString::fromUtf8(yazi), duzenler);
    o->setObjectName(QString::fromLatin1(ad));
    dv->addWidget(o, 0, Qt::AlignLeft);
    return o;
  };
  OPT_6EKDERS = secenek("OPT_6EKDERS", "6 Ek Derslik Bordro");
  OPT_6EKDERS_2 = secenek("OPT_6EKDERS_2", "6 Ek Derslik Bordro (Ücretler Dahil)");
  OPT_GENEL = secenek("OPT_GENEL", "18 Ek Derslik Bordro");
  OPT_GENEL_2 = secenek("OPT_GENEL_2", "32 Ek Derslik Bordro");
  sol_->insertWidget(sol_->indexOf(FRA_LISTE_PARAMETRELERI), siralama);
  sol_->insertWidget(sol_->indexOf(FRA_LISTE_PARAMETRELERI) + 1, duzenler);

  Sheet& e = SPR_EK_DERSLER->sheet();
  e.setMaxCols(2);
  e.setText(0, 1, QStringLiteral("Kodu"));
  e.setText(0, 2, QStringLiteral("Ek Ders"));
  e.setLocked(CellRange::columns(1, 2), true);
  SPR_EK_DERSLER->setOperationMode(mvx::grid::GridView::OperationMode::ReadOnly);

  EkranAc();
  // The layouts a month offers follow its number of kinds.
  if (ayTurSayisi_ < 7) {
    OPT_6EKDERS->setChecked(true);
    OPT_6EKDERS_2->setVisible(kurulum_.EkDersAyriAyriYuvarla != 0);
  } else {
    // The layout with a column for every kind: 32 kinds when the month has more than 18.
    (VarsayilanDuzen(ayTurSayisi_) == BordroDuzeni::OtuzIkiEkDers ? OPT_GENEL_2 : OPT_GENEL)->setChecked(true);
    OPT_6EKDERS->hide();
    OPT_6EKDERS_2->hide();
  }
}

void Frm_EkdersBordrosu::kurulumYuklendi() {
  Sheet& e = SPR_EK_DERSLER->sheet();
  Sheet::UpdateBatch toplu(e);
  e.setMaxRows(int(kurulum_.Turler.size()));
  for (std::size_t i = 0; i < kurulum_.Turler.size(); ++i) {
    e.setText(int(i) + 1, 1, QString::number(kurulum_.Turler[i].Kodu));
    e.setText(int(i) + 1, 2, kurulum_.Turler[i].KisaTanimi);
  }
}

void Frm_EkdersBordrosu::listelendi() {
  for (int i = 1; i < 4; ++i)
    if (OPT_SIRALAMA[std::size_t(i)] && OPT_SIRALAMA[std::size_t(i)]->isChecked()) sirala(i);
}

void Frm_EkdersBordrosu::sirala(int secim) {
  Sheet& s = SPR_PERSONEL->sheet();
  switch (secim) {
    case 0: Module_Ortak::SortGridMulti(s, {QString::number(kNo)}); break;
    case 1: Module_Ortak::SortGridMulti(s, {QString::number(kTc)}); break;
    case 2: Module_Ortak::SortGridMulti(s, {QString::number(kAdSoyad)}); break;
    default: Module_Ortak::SortGridMulti(s, {QString::number(yerSutunu()), QString::number(kAdSoyad)}); break;
  }
}

BordroDuzeni Frm_EkdersBordrosu::duzen() const {
  if (OPT_GENEL->isChecked()) return BordroDuzeni::OnSekizEkDers;
  if (OPT_GENEL_2->isChecked()) return BordroDuzeni::OtuzIkiEkDers;
  if (OPT_6EKDERS->isChecked()) return BordroDuzeni::AltiEkDers;
  return BordroDuzeni::AltiEkDersUcretli;
}

std::unique_ptr<rpt::Report> Frm_EkdersBordrosu::rapor() const {
  EkDersBordroSecimi s = secim();
  s.GorevYeriCiksin = CHK_GOREV_YERI->isChecked();
  return BordroRaporu(duzen(), std::move(s));
}

void Frm_EkdersBordrosu::CMD_YAZDIR_Click() {
  std::unique_ptr<rpt::Report> r;
  if (!komutlar_.calistir(QStringLiteral("CMD_YAZDIR_Click"), [&] { r = rapor(); }) || !r) return;
  onizle(*r);
}
