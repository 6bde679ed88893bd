#pragma once
// "İzin Bildirim Formu" (bulk/IzinFormu.h): one person's leave request, printed as the general
// form or the education ministry's form ("&Yazdır (F7)") or as the covering letter ("&Kapak (F6)").
// "&Temizle(F5)" clears the boxes. The letter's header boxes and the signatories are kept in
// izinform.txt when the screen closes.

#include <QDialog>
#include <QHash>

#include "bulk/IzinFormu.h"
#include "shell/EkranKaydi.h"

class QLabel;
class QLineEdit;
class QRadioButton;

class frmIzinBildirimFormu : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = IzinFormu::kFormAdi;

  explicit frmIzinBildirimFormu(const EkranIstegi& istek, QWidget* parent = nullptr);
  ~frmIzinBildirimFormu() override;

  QLineEdit* kutu(const QString& ad) const { return kutular_.value(ad); }
  IzinFormu::Kutular kutular() const;
  IzinFormu::Tur tur() const;
  QRadioButton* secenek(const QString& ad) const;
  QLabel* etiket(const QString& ad) const;

  void PersonelBilgileriniGetir(qint32 kisi);
  void cmdYazdir_Click();
  void cmdKapak_Click();
  void cmdTemizle_Click();
  // The preview the last print made goes here when set (tests); the window shows it otherwise.
  std::function<void(std::unique_ptr<rpt::Report>)> onizleyici;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  QLineEdit* kutuEkle(const QString& ad, int tip = 0);
  void turDegisti();
  void goster(std::unique_ptr<rpt::Report> r);

  QHash<QString, QLineEdit*> kutular_;
  QHash<QString, QRadioButton*> secenekler_;
  QLabel *lblToplamIzin_, *lblKalanIzin_;
  bool kaydedildi_ = false;
};
