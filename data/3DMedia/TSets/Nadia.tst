SkinTexture=NadiaSkin.jpg
REyeTexture=NadiaEyeR.jpg
LEyeTexture=NadiaEyeL.jpg
MouthTexture=Mouth.jpg
TongueTexture=Tongue.jpg
UTeethTexture=TeethUpper.jpg
LTeethTexture=TeethLower.jpg
ModelFile=B1.tva
