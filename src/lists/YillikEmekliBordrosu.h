#pragma once
// The yearly pension-contribution payroll of chosen persons (frmYillikEmekliBordrosu, layouts
// ArYillikEmeklilikBordrosu on the wide form and ArYillikEmeklilikBordrosuA4): for every person,
// month by month from January up to the month of the list, the personal contribution, the state
// contribution, the military-service debt and the penalty debt, with yearly totals.
//
// The month of the list is the active month; in a difference period it is the period's calendar
// month (a period without a definition is refused). The sources are the normal month, the partial
// month, the promotions of the working year and the chosen difference periods (each in its own
// calendar month), or the contributions entered apart from the pay runs alone
// (Personel_EmekliKesintileri). A person is listed when a chosen source holds a contribution
// (EmekliKesenegiVar); a source that cannot be read lists the person and is named. A person
// without a personnel row of the month is left out and named. Everything is read before the
// layout is made, one query per table.
//
// Other subsystems hand persons over through the registry (deductions/ekran/YillikEmekliBordrosu.h).

#include <QList>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

#include "common/Donem.h"
#include "common/ListeMotoru.h"
#include "common/ListeKurumDongusu.h"
#include "deductions/IcraNafakaListeleri.h"
#include "deductions/KesintiKaynaklari.h"
#include "platform/money/Para.h"

namespace YillikEmekli {

inline const QString kFormAdi = QStringLiteral("frmYillikEmekliBordrosu");
inline const QString kAyMesaji = QStringLiteral("Lütfen Aktif Ay olarak 1-12 Arasındaki Aylardan birini Seçiniz !");

struct Secenekler {
  // Chk_Maas, Chk_Kıstel, chk_Terfi, Chk_Fark with the periods chosen in Cmb_Fark; all four
  // ticked when the form opens.
  Kesintiler::KaynakSecimi kaynak = [] {
    Kesintiler::KaynakSecimi k;
    k.maas = k.kistel = k.terfi = k.fark = true;
    return k;
  }();
  bool bagimsiz = false;     // chkBagimsizEmekli: the independently entered contributions alone
  bool a4 = true;            // optA4 (else optA3 "Özel Form")
  QString saymanlik, ilce;   // Txt_Saymanlik, Txt_ilce
};

// One printed block: a person (or an institution) with the four rows by month.
struct Blok {
  QString ad;                         // handed to the table of contents
  std::array<QString, 7> bilgi;       // Field2 .. Field8
  std::array<Para, 12> kisi{}, devlet{}, hizmet{}, ceza{};  // KESENEK GİRİŞ-ARTIŞ, KARŞILIKLAR, ...
  QString fhAy, fhGun, fhTutar, ihAy, ihGun, ihTutar;       // the service increases
  Para yillik(const std::array<Para, 12>& satir) const;
};

// The four rows of a month of the month loop, read once for every person.
class YillikKaynaklar;

class YillikEmekliListesi : public mvx::liste::ListeMotoru {
 public:
  enum Sutunlar { sNo = 1, sAdSoyad, sGorev, sIsaret };
  enum BilgiSutunlari { bNo = 1, bAd, bGrup };

  explicit YillikEmekliListesi(const Donem& donem);
  ~YillikEmekliListesi() override;

  const Donem& donem() const override { return donem_; }
  std::optional<int> kisiSutunu() const override { return sNo; }
  Secenekler& secenekler() { return secenekler_; }
  const Secenekler& secenekler() const { return secenekler_; }

  // The accounting office and the place of the institution of the month's constants (empty
  // without a row).
  void sabitleriOku();
  // The rows of persons handed over by another screen (number, name, duty), ticked, with that
  // screen's load of them (its persons as it listed them).
  void kisileriAl(const Numaralama::ListeYuklemesi& yukleme, const QList<std::array<QString, 3>>& kisiler);

  // The month of the list: the active month, or a difference period's calendar month; 0 for a
  // difference period without a definition.
  int bordroAyi() const;
  QString denetle() const override;
  QStringList uyarilar() const override { return uyarilar_; }
  const std::vector<Blok>& bloklar() const { return bloklar_; }

 protected:
  // PersonelYukle: every person of the period's month, ticked.
  void personelleriOku() override;
  void satirlariHazirla(mvx::liste::ListeIlerleme& ilerleme) override;
  bool raporGerekli() const override { return bilgi().maxRows() > 0; }
  std::unique_ptr<rpt::Report> raporOlustur(mvx::liste::ListeIlerleme& ilerleme) override;

 private:
  Donem donem_;
  Secenekler secenekler_;
  std::vector<Blok> bloklar_;
  QStringList uyarilar_;
};

}  // namespace YillikEmekli

namespace YillikEmekli {

inline const QString kKurumFormAdi = QStringLiteral("frmKrmYillikEmeklilikBordrosu");

// The block of one institution: the four rows by month summed over every row of its tables (no
// filter on kind, leaving or person), exact sums in the database. Database errors throw.
Blok KurumBlogu(const Donem& donem, const Secenekler& s, int bordroAyi);

// The yearly pension payroll summed by institution (frmKrmYillikEmeklilikBordrosu, layout
// ArKrmYillikEmeklilikBordrosuA4): one row per ticked institution that has a payroll database of
// the working year, five to a page group; the others are named after the run with those that
// failed. Each database is opened read-only under a connection of its own; the chosen institution
// is in force again at the end. The pages go into the collecting report once per copy.
class KrmYillikEmekliListesi {
 public:
  KrmYillikEmekliListesi();

  IcraListeleri::KurumSecimi& kurumSecimi() { return kurumlar_; }
  Secenekler& secenekler() { return secenekler_; }
  const mvx::grid::Sheet& bilgi() const { return *bilgi_; }
  const std::vector<Blok>& bloklar() const { return *bloklar_; }

  // The month the rows run to: the active month, or a difference period's calendar month of the
  // chosen institution (0 without a definition), of the chosen period `secili`, from which each
  // institution's period is made.
  int bordroAyi(const Donem& secili) const;
  QString denetle(const Donem& secili) const;
  IcraListeleri::KrmSonuc Yazdir(const Donem& secili, int nusha, mvx::liste::ListeIlerleme& ilerleme,
                                 const mvx::liste::KurumDongusu::DonemKurucu& kurucu);

 private:
  IcraListeleri::KurumSecimi kurumlar_;
  Secenekler secenekler_;
  std::shared_ptr<mvx::grid::Sheet> bilgi_;
  std::shared_ptr<std::vector<Blok>> bloklar_;
};

}  // namespace YillikEmekli
