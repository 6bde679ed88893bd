#pragma once
// The printed union and İlksan lists, reading the print grids of deductions/SendikaListeleri.h:
//
//   ArSendikaAidatList         "MEMUR SENDİKA AİDATI TEVKİFAT LİSTESİ" of one union: the
//                              institution and the union's office code, address and bank, 28 lines
//                              a group, every group footer with the running total, the approval
//                              blocks, "Kontrol Edilmiş." and "Bordro Kayıtlarına uygundur.";
//                              export "Sendika_Aidati_Tevkifat_Listesi";
//   ArKrmSendikaListesi        "SENDİKA AİDAT LİSTESİ" of one union over institutions, 42 a group,
//                              the institutions' totals, the count of lines and the month's
//                              signatories; export "SendikaListesi";
//   ArSendikaYardimListesi     "SENDİKA YARDIM LİSTESİ", 41 a group; export "Sendika_Yardim_Listesi";
//   ArKrmSendikaYardimListesi  "SENDİKA YARDIM LİSTESİ" over institutions, 42 a group; export
//                              "Tum_Kurumlar_Sendika_Yardim_Listesi";
//   ArIlksanKesintiList        "İLKSAN LİSTESİ", 41 a group; export "Ilksan_Kesinti_Listesi";
//   ArKrmIlksanListesi         "İLKSAN KESİNTİ LİSTESİ" over institutions, 42 a group; export
//                              "IlksanListesi".

#include "deductions/ArTabloluListe.h"

class ArSendikaAidatList : public ArTabloluListe {
  Q_OBJECT
 public:
  ArSendikaAidatList(const Donem& donem, const mvx::grid::Sheet& bilgi, const mvx::liste::OnayMetinleri& onaylar,
                     const QString& sendikaAdi);

 protected:
  void baslat() override;
  bool doldur(int satir) override;

 private:
  QString sendikaAdi_;
};

// The layouts over institutions with the month's signatories ("Düzenleyen", "Tahakkuk Memuru",
// "Saymanlık", "İta Amiri") and the count of the lines printed.
class ArKrmKesintiListesi : public ArTabloluListe {
  Q_OBJECT
 public:
  ArKrmKesintiListesi(TabloluListe::Tasarim tasarim, const Donem& donem, const mvx::grid::Sheet& bilgi,
                      const mvx::liste::OnayMetinleri& onaylar, const QString& sayiEtiketi, bool imzalar);

 protected:
  void baslat() override;
  void satirBasildi() override;

 private:
  bool imzalar_;
  int satirSayisi_ = 0;
};

class ArKrmSendikaListesi : public ArKrmKesintiListesi {
  Q_OBJECT
 public:
  ArKrmSendikaListesi(const Donem& donem, const mvx::grid::Sheet& bilgi, const QString& sendikaAdi,
                      const QString& sendikaAdresi, const QString& bankaBilgisi);

 protected:
  void baslat() override;
  bool doldur(int satir) override;

 private:
  QString sendikaAdi_, sendikaAdresi_, bankaBilgisi_;
};

class ArKrmIlksanListesi : public ArKrmKesintiListesi {
  Q_OBJECT
 public:
  ArKrmIlksanListesi(const Donem& donem, const mvx::grid::Sheet& bilgi);

 protected:
  bool doldur(int satir) override;
};

class ArKrmSendikaYardimListesi : public ArKrmKesintiListesi {
  Q_OBJECT
 public:
  ArKrmSendikaYardimListesi(const Donem& donem, const mvx::grid::Sheet& bilgi, const mvx::liste::OnayMetinleri& onaylar);

 protected:
  bool doldur(int satir) override;
};

// The aid and İlksan lists of the institution: the pattern's header (office, month, accounting
// office and number), the total in every group footer, the closing text and the four approval
// blocks at the end.
class ArSendikaYardimListesi : public ArTabloluListe {
  Q_OBJECT
 public:
  ArSendikaYardimListesi(const Donem& donem, const mvx::grid::Sheet& bilgi, const mvx::liste::OnayMetinleri& onaylar);

 protected:
  void baslat() override;
  bool doldur(int satir) override;
};

class ArIlksanKesintiList : public ArTabloluListe {
  Q_OBJECT
 public:
  ArIlksanKesintiList(const Donem& donem, const mvx::grid::Sheet& bilgi, const mvx::liste::OnayMetinleri& onaylar);

 protected:
  void baslat() override;
  bool doldur(int satir) override;
};
