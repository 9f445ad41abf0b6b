SkinTexture=IldaraSkin.jpg
REyeTexture=IldaraEyeR.jpg
LEyeTexture=IldaraEyeL.jpg
MouthTexture=Mouth.jpg
TongueTexture=Tongue.jpg
UTeethTexture=TeethUpper.jpg
LTeethTexture=TeethLower.jpg
ModelFile=B1.tva
