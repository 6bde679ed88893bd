#pragma once
// The garnishment and alimony list screens:
//
//   frmIcraNafakaListesi          "İCRA VE NAFAKA KESİNTİ LİSTESİ": the list form of the
//                                 institution (persons, kinds, "Tip1"/"Tip2", the payments, the
//                                 extra-lesson part of a split January or July, a range of rows);
//   frmKrmIcraNafakaListesi       "İCRA VE NAFAKA KESİNTİ LİSTESİ (TÜM KURUMLAR)";
//   frmKrmIcraNafakaBilgiListesi  "PERSONEL İCRA VE NAFAKA BİLGİ LİSTESİ (TÜM KURUMLAR)".
//
// The lists themselves live in deductions/IcraNafakaListeleri.h.

#include <QList>

#include "common/ekran/ListeFormu.h"
#include "deductions/IcraNafakaListeleri.h"
#include "deductions/ekran/KurumListeFormu.h"
#include "shell/Haklar.h"

class MaasSecenekKutulari;
class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace IcraListeFormlariDetay {
// Each list is made before the screen that shows it.
struct Liste {
  explicit Liste(const Donem& donem) : liste(donem) {}
  IcraListeleri::IcraNafakaListesi liste;
};
struct KrmListe {
  KrmListe();
  IcraListeleri::KrmIcraNafakaListesi liste;
};
struct KrmBilgiListe {
  KrmBilgiListe();
  IcraListeleri::KrmIcraNafakaBilgiListesi liste;
};
}  // namespace IcraListeFormlariDetay

class frmIcraNafakaListesi : private IcraListeFormlariDetay::Liste, public mvx::liste::ListeFormu {
 public:
  static inline const QString kBaslik = QStringLiteral("İCRA VE NAFAKA KESİNTİ LİSTESİ");

  // `sadeMenu`: opened from the simplified main window (the extra lessons ticked instead of the
  // normal month).
  explicit frmIcraNafakaListesi(const EkranHaklari& haklar, bool sadeMenu = false, QWidget* parent = nullptr);

  IcraListeleri::IcraNafakaListesi& liste() { return Liste::liste; }
  QCheckBox* chk_Icra;
  QCheckBox* chk_Nafaka;
  QRadioButton* tip1;
  QRadioButton* tip2;
  MaasSecenekKutulari* kaynak;      // writes the payments into the list's choices
  QGroupBox* FRA_AY_SECIMI;         // the extra-lesson part, inside the payments' frame

  // Reads the options into the list (whenever one changes).
  void secenekleriAl();
};

class frmKrmIcraNafakaListesi : private IcraListeFormlariDetay::KrmListe, public KurumListeFormu {
 public:
  static inline const QString kBaslik = QStringLiteral("İCRA VE NAFAKA KESİNTİ LİSTESİ (TÜM KURUMLAR)");

  explicit frmKrmIcraNafakaListesi(const EkranHaklari& haklar, QWidget* parent = nullptr);

  IcraListeleri::KrmIcraNafakaListesi& liste() { return KrmListe::liste; }
  QCheckBox* chk_Icra;
  QCheckBox* chk_Nafaka;
  MaasSecenekKutulari* kaynak;

  void secenekleriAl();

 protected:
  IcraListeleri::KrmSonuc calistir(int nusha, mvx::liste::ListeIlerleme& ilerleme) override;
};

class frmKrmIcraNafakaBilgiListesi : private IcraListeFormlariDetay::KrmBilgiListe, public KurumListeFormu {
 public:
  static inline const QString kBaslik = QStringLiteral("PERSONEL İCRA VE NAFAKA BİLGİ LİSTESİ (TÜM KURUMLAR)");

  explicit frmKrmIcraNafakaBilgiListesi(const EkranHaklari& haklar, QWidget* parent = nullptr);

  IcraListeleri::KrmIcraNafakaBilgiListesi& liste() { return KrmBilgiListe::liste; }
  QCheckBox* chk_Icra;
  QCheckBox* chk_Nafaka;

 protected:
  IcraListeleri::KrmSonuc calistir(int nusha, mvx::liste::ListeIlerleme& ilerleme) override;
};
